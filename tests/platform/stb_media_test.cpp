/*
 * Compares two sets of readers for fonts, sounds and images: those linked into this test and those
 * in the program stb-probe, which a Probe runs once to its end. A test passes a mode and its files
 * or characters as arguments, then takes the answers in the order they were written while asking
 * its own readers the same. The answers carry no names, so even an unchecked one must be read with
 * its right type to keep the place. Intact files must agree closely; damaged ones must be refused
 * or give answers whose sizes fit.
 */
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/media/font.h"
#include "platform/media/mixer.h"
#include "platform/media/sound_file.h"
#include "support/image_files.h"
#include "support/ogg_writer.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// What the browser build's readers make of the same files: they are built for this machine too, as a program
// beside this one.
class Probe {
public:
    // Runs the program and keeps its whole output. The arguments pass through a shell in single
    // quotes, so spaces are fine but an argument must not contain a single quote.
    explicit Probe(const std::vector<std::string>& arguments) {
        std::string command = (fs::read_symlink("/proc/self/exe").parent_path() / "stb-probe").string();
        for (const std::string& argument : arguments) command += " '" + argument + "'";
        FILE* pipe = popen(command.c_str(), "r");
        char block[1 << 16];
        // Reads to the end of the output before pclose waits for the program, which could
        // otherwise block on a full pipe.
        while (const std::size_t count = std::fread(block, 1, sizeof block, pipe))
            answers_.append(block, count);
        isDone_ = pclose(pipe) == 0;
    }

    // Past the end this gives a zero value, but at_ moves on all the same, so that IsDone turns
    // false instead of hiding the missing answer.
    template <typename Value>
    Value Next() {
        Value value{};
        if (at_ + sizeof value <= answers_.size()) std::memcpy(&value, &answers_[at_], sizeof value);
        at_ += sizeof value;
        return value;
    }
    template <typename Value>
    std::vector<Value> NextAll() {
        // The count comes first, as 64 bits. The vector is held to what is left, so a wrong count
        // cannot ask for huge memory: a count of 10 floats with 12 bytes left gives 3 values, and
        // at_ ends 28 bytes past the end.
        const auto count = Next<std::uint64_t>();
        std::vector<Value> values(std::min<std::uint64_t>(count, Left() / sizeof(Value)));
        if (!values.empty()) std::memcpy(values.data(), &answers_[at_], values.size() * sizeof(Value));
        at_ += count * sizeof(Value);
        return values;
    }
    // The program ended well, and every answer was read.
    bool IsDone() const { return isDone_ && at_ == answers_.size(); }

private:
    // Next and NextAll can leave at_ past the end, where a plain unsigned subtraction would wrap
    // to a huge number.
    std::size_t Left() const { return at_ < answers_.size() ? answers_.size() - at_ : 0; }

    std::string answers_;
    std::size_t at_ = 0;
    bool isDone_ = false;
};

std::vector<std::string> Command(const std::string& name, const std::vector<fs::path>& files) {
    std::vector<std::string> command{name};
    for (const fs::path& file : files) command.push_back(file.string());
    return command;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Rows from the bottom, in pixels from the glyph's origin; nothing outside the bitmap.
int CoverageAt(const Font::Bitmap& bitmap, glm::ivec2 pixel) {
    const glm::ivec2 size(bitmap.area.size);
    const glm::ivec2 at = pixel - glm::ivec2(bitmap.area.min);
    if (glm::any(glm::lessThan(at, glm::ivec2(0))) || glm::any(glm::greaterThanEqual(at, size))) return 0;
    // The top row is stored first, so y is turned over: in a bitmap 10 pixels high, at.y of 0
    // reads row 9.
    return bitmap.coverage[(size.y - 1 - at.y) * size.x + at.x];
}

// In levels of coverage.
struct Difference {
    int largest = 0;  // of a pixel
    double total = 0;
    int edge = 0;  // pixels where either is partly covered, or they differ

    // Walks the area that covers both bitmaps, so ink that only one of them has counts in full.
    void Add(const Font::Bitmap& first, const Font::Bitmap& second) {
        const Rect both = first.area.Joined(second.area);
        for (int y = static_cast<int>(both.bottom()); y < static_cast<int>(both.top()); ++y) {
            for (int x = static_cast<int>(both.left()); x < static_cast<int>(both.right()); ++x) {
                const int a = CoverageAt(first, {x, y}), b = CoverageAt(second, {x, y});
                largest = std::max(largest, std::abs(a - b));
                total += std::abs(a - b);
                // Pixels that are 0 in both or 255 in both are left out, or the flat inside of a
                // large glyph would water down the average. A 0 against a 255 is partly covered in
                // neither, hence the last condition.
                edge += (a % 255 != 0) || (b % 255 != 0) || a != b;
            }
        }
    }
};

const std::u32string kCharacters =
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789?!.,-+ "
    U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

// On average an edge lies within a twentieth of a pixel of the system's, and no pixel is wholly wrong.
TEST(StbMedia, GlyphsMeasureTheSameAndLookAlikeWithAndWithoutARim) {
    const Resources resources(ResourceFolder());
    for (const std::string font : {"Andika", "Comfortaa"}) {
        Font system(font, *resources.Read("Fonts/" + font, Resources::Kind::font));
        for (const auto& [em, rim] :
             {std::pair{96, 0.f}, {96, 3.f}, {96, 6.2f}, {24, 1.5f}, {384, 0.f}, {384, 25.f}}) {
            SCOPED_TRACE(testing::Message() << font << " at " << em << " with a rim of " << rim);
            std::vector<std::string> command{"glyphs",
                                             resources.FileOf("Fonts/" + font, Resources::Kind::font),
                                             std::to_string(em), std::to_string(rim)};
            // Characters travel as decimal code points, the Latin A as 65, so the command line
            // stays plain ASCII.
            for (const char32_t character : kCharacters) command.push_back(std::to_string(character));
            Probe stb(command);
            Difference difference;
            for (const char32_t character : kCharacters) {
                const auto& [ink, advance] = system.Measure(character);
                // For each character the program answers with the ink's corner and size and the
                // advance, then the bitmap's area, then its coverage.
                for (const float value : {ink.min.x, ink.min.y, ink.size.x, ink.size.y, advance})
                    EXPECT_NEAR(stb.Next<float>(), value, 1e-6f) << static_cast<int>(character);
                Font::Bitmap bitmap;
                for (float* value :
                     {&bitmap.area.min.x, &bitmap.area.min.y, &bitmap.area.size.x, &bitmap.area.size.y})
                    *value = stb.Next<float>();
                bitmap.coverage = stb.NextAll<std::uint8_t>();
                // CoverageAt indexes by the area alone, so a coverage of another size has to end
                // the test before Add.
                ASSERT_EQ(bitmap.coverage.size(), bitmap.area.size.x * bitmap.area.size.y);
                difference.Add(system.Rasterise(character, em, rim), bitmap);
            }
            EXPECT_TRUE(stb.IsDone());
            // Moving an edge by a whole pixel changes coverage by 255 levels, so an average of 10
            // is about 0.04 of a pixel, and 160 is less than two thirds of one.
            EXPECT_LT(difference.largest, 160);
            EXPECT_LT(difference.total / difference.edge, 10);
        }
    }
}

// Every effect, every twentieth voice and a tune, which is in stereo.
std::vector<fs::path> SomeClips() {
    std::vector<fs::path> clips;
    int voices = 0;
    for (const auto& file : fs::recursive_directory_iterator(ResourceFolder() / "Sounds")) {
        const std::string folder = file.path().parent_path().filename();
        if (file.path().extension() != ".ogg") continue;
        // The count goes up only for clips that are neither effects nor music, as the conditions
        // before it stop the evaluation; voices 0, 20, 40 and so on are taken. The directory's
        // order is unspecified, so which voices these are may differ between machines.
        if (folder == "Effects" || (folder != "Music" && voices++ % 20 == 0)) clips.push_back(file.path());
    }
    clips.push_back(ResourceFolder() / "Sounds/Music/music_4.ogg");
    return clips;
}

TEST(StbMedia, ClipsDecodeToNearlyTheSameSamples) {
    std::vector<fs::path> clips = SomeClips();
    // And one of another rate, with comments that fill pages.
    std::vector<float> noise(2 * 48000);
    // Looks like noise but is the same in every run, and the sine keeps it within -1 and 1.
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = std::sin(float(i * i % 10007));
    const ScratchFolder folder;
    // The body of an Ogg page holds at most 255 * 255 = 65025 bytes, so a title of 100000 has to
    // run over more than one.
    clips.push_back(folder.Write("noise.ogg", WriteOgg(noise, 48000, "TITLE=" + std::string(100000, 'x'))));

    Probe stb(Command("sounds", clips));
    double largest = 0, squares = 0, differences = 0;
    for (const fs::path& clip : clips) {
        SCOPED_TRACE(clip);
        SoundFile system(ReadFile(clip));
        // A 1 says that the clip could be opened; only then do its rate, length, samples and the
        // samples after rewinding follow.
        ASSERT_EQ(stb.Next<std::int32_t>(), 1);
        EXPECT_EQ(stb.Next<std::int32_t>(), system.Rate());
        EXPECT_NEAR(stb.Next<float>(), system.Length(), 1e-4f);
        const std::vector<float> samples = stb.NextAll<float>();
        // One place more than the program's samples: were the system's clip longer, Read would
        // fill it and the counts would differ.
        std::vector<float> expected(samples.size() + 1);
        ASSERT_EQ(system.Read(expected), samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            largest = std::max(largest, std::abs(double(samples[i]) - expected[i]));
            squares += double(expected[i]) * expected[i];
            // The squares are summed over all the clips before dividing, so a nearly silent clip
            // cannot blow up the ratio.
            differences += (double(samples[i]) - expected[i]) * (samples[i] - expected[i]);
        }
        const std::vector<float> again = stb.NextAll<float>();
        // The second reading is compared as far as it goes and must not be longer than the first,
        // which first() requires.
        EXPECT_TRUE(std::ranges::equal(again, std::span(samples).first(again.size()))) << "after rewinding";
    }
    EXPECT_TRUE(stb.IsDone());
    EXPECT_LT(largest, 1e-5);
    EXPECT_LT(std::sqrt(differences / squares), 1e-6);  // of the sound's level
}

TEST(StbMedia, ImagesMeasureTheSameAndPngAndJpegDecodeAlike) {
    std::vector<fs::path> files;
    for (const auto& file : fs::recursive_directory_iterator(ResourceFolder() / "Images"))
        if (file.path().extension() == ".webp") files.push_back(file.path());
    Image picture{300, 200, std::vector<std::uint8_t>(4 * 300 * 200)};
    // The cast keeps the value modulo 256, so the pattern wraps: at i = 200 it is 280, stored as
    // 24. Alpha varies along with the colours.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<std::uint8_t>(i * 7 / 5);
    const ScratchFolder folder;
    for (const auto& [name, bytes] : {std::pair{"picture.png", Png(picture)},
                                      {"grey.jpeg", Jpeg()},
                                      {"wide.jpeg", Jpeg(16)},
                                      {"tall.png", Png({1, 4097, std::vector<std::uint8_t>(4 * 4097)})}}) {
        files.push_back(folder.Write(name, bytes));
    }
    Probe stb(Command("images", files));
    for (const fs::path& file : files) {
        SCOPED_TRACE(file);
        const std::string bytes = ReadFile(file);
        const auto measured = MeasureImage(bytes);
        // A file that the system cannot measure must come back from the program as 0 by 0.
        EXPECT_EQ(stb.Next<std::int32_t>(), measured ? measured->width : 0);
        EXPECT_EQ(stb.Next<std::int32_t>(), measured ? measured->height : 0);
        // Each file has two answers of the same shape, width, height and bytes: the first from
        // measuring, which has no pixels, the second from decoding.
        EXPECT_TRUE(stb.NextAll<std::uint8_t>().empty());
        // Declarators are evaluated from left to right, so the width is surely read before the
        // height.
        const int width = stb.Next<std::int32_t>(), height = stb.Next<std::int32_t>();
        const std::vector<std::uint8_t> pixels = stb.NextAll<std::uint8_t>();
        if (file.extension() == ".webp") {
            EXPECT_EQ(width * height, 0) << "the browser decodes it";
            continue;
        }
        const auto decoded = DecodeImage(bytes);
        ASSERT_EQ(width, decoded ? decoded->width : 0);
        // JPEG decoders may round differently, so each channel may be off by one level. The
        // lengths must match too, which with equal widths also settles the height.
        EXPECT_TRUE(std::ranges::equal(pixels, decoded ? decoded->pixels : std::vector<std::uint8_t>(),
                                       [](int a, int b) { return std::abs(a - b) <= 1; }));
    }
    EXPECT_TRUE(stb.IsDone());
}

// Reads a big-endian number, the order that font files use: the bytes 01 02 give 258. Going
// through an unsigned byte stops values from 0x80 up from spreading their sign, and at() throws
// outside the file.
std::uint32_t Big(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes.at(at + i));
    return value;
}

// The counterpart of Big, filled from the last byte backwards; bits that do not fit in size bytes
// are dropped.
void SetBig(std::string& bytes, std::size_t at, int size, std::uint32_t value) {
    for (int i = size - 1; i >= 0; --i, value >>= 8) bytes.at(at + i) = static_cast<char>(value);
}

// Three kinds of damage that would have the rasteriser read outside the font: a table that runs past the end
// of the file, a character map whose subtable runs past the end of its table, and composite glyphs that are
// parts of themselves.
std::vector<std::pair<std::string, std::string>> FontsPointingOutside(const std::string& font) {
    const auto entry = [&](std::string_view tag) {
        // The table directory follows a 12-byte header, with 16 bytes to an entry: tag, checksum,
        // offset at 8 and length at 12. For a missing tag, compare throws once the position is
        // past the end.
        std::size_t at = 12;
        while (font.compare(at, 4, tag) != 0) at += 16;
        return at;
    };
    const auto table = [&](std::string_view tag) { return Big(font, entry(tag) + 8, 4); };
    std::string glyphsPast = font, mapPast = font, partOfItself = font;
    // Only the length in the directory changes; the file keeps its size, so the table claims about
    // 2 GB.
    SetBig(glyphsPast, entry("glyf") + 12, 4, 0x7fffffff);
    const std::uint32_t cmap = table("cmap"), cmapSize = Big(font, entry("cmap") + 12, 4);
    // Encoding records start 4 bytes into the table and take 8 bytes each, with the subtable's
    // offset in the last 4. Every subtable now starts 2 bytes before the table's end, too late for
    // its header to fit.
    for (std::uint32_t record = 0; record < Big(font, cmap + 2, 2); ++record)
        SetBig(mapPast, cmap + 8 + 8 * record, 4, cmapSize - 2);
    // A zero in this field of the head table means that glyph offsets are stored halved in 2
    // bytes; otherwise they are whole in 4.
    const bool isShort = Big(font, table("head") + 50, 2) == 0;
    const auto location = [&](std::uint32_t glyph) {
        return isShort ? 2 * Big(font, table("loca") + 2 * glyph, 2) : Big(font, table("loca") + 4 * glyph, 4);
    };
    // The loca table has one entry more than there are glyphs, so glyph + 1 is valid for the last
    // one too.
    for (std::uint32_t glyph = 0; glyph < Big(font, table("maxp") + 4, 2); ++glyph) {
        const std::size_t at = table("glyf") + location(glyph);
        // Equal offsets mean a glyph without an outline, and a negative number of contours marks a
        // composite. Its first part's glyph index lies after 10 bytes of header and 2 of flags,
        // hence at + 12.
        if (location(glyph + 1) > location(glyph) && static_cast<std::int16_t>(Big(font, at, 2)) < 0)
            SetBig(partOfItself, at + 12, 2, glyph);
    }
    return {{"glyphs-past-the-end", glyphsPast}, {"map-past-its-table", mapPast}, {"part-of-itself", partOfItself}};
}

// Anything may come damaged, and a banner comes from the network: each is refused or read as far as it goes.
TEST(StbMedia, DamagedFilesAreRefusedOrReadAsFarAsTheyGo) {
    const Resources resources(ResourceFolder());
    const ScratchFolder folder;
    std::vector<fs::path> images, sounds, fonts;
    // Makes the same set of damaged copies of any file: cut short at four lengths, without its
    // first byte, and with four bytes overwritten at up to 20 places.
    const auto damage = [&](const std::string& name, const std::string& bytes, std::vector<fs::path>& files) {
        for (const std::size_t kept : {std::size_t{0}, std::size_t{10}, std::size_t{100}, bytes.size() / 2})
            files.push_back(folder.Write(name + "-cut-" + std::to_string(kept), bytes.substr(0, kept)));
        files.push_back(folder.Write(name + "-shifted", bytes.substr(1)));
        // For 1000 bytes the step is 51, giving places 0, 51 and so on to 969. The 1 keeps the
        // step above zero for files under 20 bytes.
        for (std::size_t at = 0; at < bytes.size(); at += 1 + bytes.size() / 20) {
            files.push_back(folder.Write(name + "-junk-at-" + std::to_string(at),
                                         std::string(bytes).replace(at, 4, "junk")));
        }
    };
    damage("webp", *resources.Read("Images/LoadingBack", Resources::Kind::image), images);
    damage("png", Png({40, 30, std::vector<std::uint8_t>(4 * 40 * 30, 200)}), images);
    damage("jpeg", Jpeg(), images);
    damage("ogg", *resources.Read("Sounds/Effects/ball", Resources::Kind::sound), sounds);
    const std::string font = *resources.Read("Fonts/Comfortaa", Resources::Kind::font);
    damage("ttf", font, fonts);
    // Fonts from this index on are those that point outside themselves, which the last loop holds
    // to a stricter rule.
    const std::size_t pointingOutside = fonts.size();
    for (const auto& [name, bytes] : FontsPointingOutside(font)) fonts.push_back(folder.Write("ttf-" + name, bytes));
    // Two that would make stb write where it must not: a Huffman table of more than 256 codes (which only a
    // sanitiser sees), and 2^31 comments.
    std::string overfull = Jpeg();
    // The segment's length, 0x1003 or 4099, is 2 for itself, 1 for the table's class and number,
    // 16 for the counts and 4080 for the symbols, as 16 counts of 255 ask for. The s suffix keeps
    // the zero byte in the literal.
    overfull.insert(overfull.find("\xff\xc4"),
                    "\xff\xc4\x10\x03\0"s + std::string(16, '\xff') + std::string(4080, 0));
    images.push_back(folder.Write("jpeg-overfull", overfull));
    std::string manyComments = *resources.Read("Sounds/Effects/ball", Resources::Kind::sound);
    // The comment header is the byte 3 and "vorbis", 7 bytes in all, then the vendor's length, the
    // vendor's name and the number of comments.
    const std::size_t vendor = manyComments.find("\x03vorbis") + 7;
    std::uint32_t vendorLength = 0;
    std::memcpy(&vendorLength, &manyComments[vendor], sizeof vendorLength);
    // The number is little-endian, so these bytes read as 0x7fffffff.
    manyComments.replace(vendor + sizeof vendorLength + vendorLength, 4, "\xff\xff\xff\x7f");
    sounds.push_back(folder.Write("ogg-many-comments", manyComments));

    Probe stbImages(Command("images", images));
    for (const fs::path& file : images) {
        SCOPED_TRACE(file.filename());
        const auto measured = MeasureImage(ReadFile(file));
        glm::ivec2 size;
        // Two statements, because arguments in one parenthesised constructor call could be
        // evaluated in either order and swap the answers.
        size.x = stbImages.Next<std::int32_t>();
        size.y = stbImages.Next<std::int32_t>();
        stbImages.NextAll<std::uint8_t>();
        // stb checks no sums, and reads a JPEG's size before its tables.
        if (measured || file.filename().string().starts_with("webp")) {
            // A webp that the system cannot measure must give 0 by 0 here too, while a PNG or JPEG
            // that it cannot measure is not compared.
            EXPECT_EQ(size, measured ? glm::ivec2(measured->width, measured->height) : glm::ivec2(0));
        }
        const int width = stbImages.Next<std::int32_t>(), height = stbImages.Next<std::int32_t>();
        // Four bytes to a pixel, also when decoding fails: 0 by 0 must come with no bytes.
        EXPECT_EQ(stbImages.NextAll<std::uint8_t>().size(), 4 * width * height);
    }
    EXPECT_TRUE(stbImages.IsDone());

    // A clip with junk in its pages may play with a click where the system's reader refuses it.
    Probe stbSounds(Command("sounds", sounds));
    for (const fs::path& file : sounds) {
        SCOPED_TRACE(file.filename());
        const bool isSound = stbSounds.Next<std::int32_t>();
        // Cut or shifted clips and the one with too many comments must be accepted or refused by
        // both readers alike.
        if (file.filename().string().find("-junk-") == std::string::npos) {
            EXPECT_EQ(isSound, bool(SoundFile(ReadFile(file))));
        }
        // For a refused clip the program writes nothing more, so reading on would take the next
        // clip's answers.
        if (!isSound) continue;
        stbSounds.Next<std::int32_t>();
        const float length = stbSounds.Next<float>();
        // The bound is two samples for each step of the mixer's rate over the stated length, with
        // one pair to spare for rounding.
        EXPECT_LE(stbSounds.NextAll<float>().size(), 2 * length * Mixer::kRate + 2);
        stbSounds.NextAll<float>();
    }
    EXPECT_TRUE(stbSounds.IsDone());

    // A font that points outside itself is left out whole: its glyphs measure nothing and draw nothing.
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        SCOPED_TRACE(fonts[i].filename());
        std::vector<std::string> command{"glyphs", fonts[i].string(), "40", "2.5"};
        for (const char32_t character : kCharacters) command.push_back(std::to_string(character));
        Probe stb(command);
        // The system's reader goes through the same damaged font; its results are dropped, as it
        // only has to get through without failing.
        Font system("damaged", ReadFile(fonts[i]));
        float advances = 0;
        for (const char32_t character : kCharacters) {
            system.Measure(character);
            system.Rasterise(character, 40, 2.5f);
            // Skips the ink's four values, and below the bitmap's corner, to reach the advance and
            // the bitmap's size.
            for (int value = 0; value < 4; ++value) stb.Next<float>();
            advances += stb.Next<float>();
            for (int value = 0; value < 2; ++value) stb.Next<float>();
            const float width = stb.Next<float>(), height = stb.Next<float>();
            EXPECT_EQ(stb.NextAll<std::uint8_t>().size(), width * height);
        }
        EXPECT_TRUE(stb.IsDone());
        // Fonts that are merely cut or overwritten may still draw some glyphs, so only their
        // bitmaps' sizes are checked.
        if (i >= pointingOutside) {
            EXPECT_EQ(advances, 0);
        }
    }
}

}  // namespace
}  // namespace zimblora
