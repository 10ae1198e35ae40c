// Feeds each reader its seeds and a fixed set of their mutants, so that a reader that crashes, hangs or trips
// the sanitiser on damaged input fails the tests. The mutants come from a fixed seed, so every run feeds the
// same ones; a mutant that ever broke a reader belongs in the corpus as a seed of its own.
//
//     fuzz READER MUTANTS FILE...
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <unistd.h>

#include "platform/media/font.h"
#include "platform/media/image_file.h"
#include "platform/media/sound_file.h"
#include "platform/log.h"
#ifndef ZIMBLORA_MEDIA_ONLY
#include "app/options.h"
#include "mechanics/letters/letter_shape.h"
#include "platform/art/atlas.h"
#include "platform/services/preferences.h"
#endif

namespace zimblora {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostSamples = 2 * 32000 * 10;  // ten seconds is enough of any sound to hear its damage

std::string ReadWhole(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The Ogg pages' checksums, made right again, so that a mutant reaches the Vorbis decoder and is not
// refused by its pages.
void SignOggPages(std::string& bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t value = i << 24;
            for (int bit = 0; bit < 8; ++bit) value = value << 1 ^ (value >> 31 ? 0x04c11db7 : 0);
            entries[i] = value;
        }
        return entries;
    }();
    constexpr std::size_t kHeader = 27, kSum = 22;
    for (std::size_t page = 0; page + kHeader <= bytes.size() && bytes.compare(page, 4, "OggS") == 0;) {
        const std::size_t segments = std::uint8_t(bytes[page + kHeader - 1]);
        std::size_t end = page + kHeader + segments;
        for (std::size_t i = 0; i < segments && page + kHeader + i < bytes.size(); ++i)
            end += std::uint8_t(bytes[page + kHeader + i]);
        if (end > bytes.size()) return;
        bytes.replace(page + kSum, 4, 4, '\0');
        std::uint32_t sum = 0;
        for (std::size_t i = page; i < end; ++i) sum = sum << 8 ^ table[(sum >> 24 ^ std::uint8_t(bytes[i])) & 0xff];
        for (int i = 0; i < 4; ++i) bytes[page + kSum + i] = static_cast<char>(sum >> 8 * i);
        page = end;
    }
}

// One to four changes of the kinds that damage does: flipped bits, bytes that are often limits, a number
// that is out of range, a cut, and a stretch repeated.
std::string Mutant(std::string bytes, std::mt19937& dice) {
    static const char* const kNumbers[] = {"0", "-1", "1e999", "-1e999", "2147483648", "4294967296", "nan", "0.5"};
    const auto at = [&] { return bytes.empty() ? 0 : dice() % bytes.size(); };
    for (int changes = 1 + dice() % 4; changes > 0 && !bytes.empty(); --changes) {
        const std::size_t where = at();
        switch (dice() % 6) {
            case 0: bytes[where] = static_cast<char>(bytes[where] ^ 1 << dice() % 8); break;
            case 1: bytes[where] = "\x00\xff\x7f\x80\x01"[dice() % 5]; break;
            case 2: {
                const std::size_t digits = bytes.find_first_of("0123456789", where);
                if (digits == bytes.npos) break;
                const std::size_t end = bytes.find_first_not_of("0123456789.e-", digits);
                bytes.replace(digits, (end == bytes.npos ? bytes.size() : end) - digits, kNumbers[dice() % 8]);
                break;
            }
            case 3: bytes.resize(where); break;
            case 4: bytes.insert(where, bytes.substr(at(), 1 + dice() % 64)); break;
            default: bytes[where] = static_cast<char>(dice()); break;
        }
    }
    return bytes;
}

// A scratch file for the readers that take a path.
fs::path Scratch(const std::string& bytes) {
    const fs::path file = fs::temp_directory_path() / ("zimblora-fuzz-" + std::to_string(getpid()) + ".json");
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

void Sound(const std::string& bytes) {
    SoundFile file(bytes);
    if (!file) return;
    (void)file.Rate();
    std::vector<float> samples(4096);
    for (std::size_t total = 0; total < kMostSamples;) {
        const std::size_t count = file.Read(samples);
        if (count == 0) break;
        total += count;
    }
    file.Rewind();
    file.Read(samples);
}

void Typeface(const std::string& bytes) {
    Font font("fuzzed", bytes);
    for (const char32_t character : U"Aaж9?") {
        font.Measure(character);
        font.Rasterise(character, 40, 2.5f);
    }
}

void Picture(const std::string& bytes) {
    MeasureImage(bytes);
    DecodeImage(bytes);
}

#ifndef ZIMBLORA_MEDIA_ONLY
// With its rigs posed, as a level poses them, for what they hold may be damaged too.
void ArtAtlas(const std::string& bytes) {
    const auto atlas = ParseAtlas(bytes);
    if (!atlas) return;
    for (const auto& [name, rig] : atlas->rigs) {
        std::vector<BonePose> pose(rig.bones.size());
        for (const Clip& clip : rig.clips)
            for (const float time : {0.f, 0.4f, 1e6f}) AddToPose(clip, time, pose);
        for (const RigBone& bone : rig.bones) atlas->FindBoneImage(rig, bone, "");
    }
}

void Shape(const std::string& bytes) { ParseLetterShape(bytes); }

void SettingsFile(const std::string& bytes) {
    std::string error;
    ReadSettings(Scratch(bytes).string(), error);
}

void PreferencesFile(const std::string& bytes) {
    const fs::path file = Scratch(bytes);
    Preferences preferences(file.string());
    preferences.GetInt("isPlayMusic");
    preferences.GetString("lastVersion");
    fs::remove(file.string() + ".damaged");
}
#endif

const std::map<std::string, std::function<void(const std::string&)>> kReaders{
    {"ogg", Sound},
    {"ttf", Typeface},
    {"image", Picture},
#ifndef ZIMBLORA_MEDIA_ONLY
    {"atlas", ArtAtlas},
    {"shape", Shape},
    {"settings", SettingsFile},
    {"preferences", PreferencesFile},
#endif
};

}  // namespace
}  // namespace zimblora

int main(int argc, char** argv) {
    using namespace zimblora;
    const auto reader = argc > 3 ? kReaders.find(argv[1]) : kReaders.end();
    if (reader == kReaders.end()) {
        std::fputs("usage: fuzz READER MUTANTS FILE...\n", stderr);
        return 1;
    }
    log::SetSink([](log::Kind, std::string_view) {});  // damage is meant to be logged, so nobody reads it here
    const int mutants = std::stoi(argv[2]);
    std::mt19937 dice(2024);
    for (int i = 3; i < argc; ++i) {
        const std::string seed = ReadWhole(argv[i]);
        reader->second(seed);
        for (int n = 0; n < mutants; ++n) {
            std::string mutant = Mutant(seed, dice);
            if (reader->first == "ogg") SignOggPages(mutant);
            reader->second(mutant);
        }
    }
    std::filesystem::remove(Scratch(""));
    std::printf("%s: %d files, %d mutants each, all read\n", argv[1], argc - 3, mutants);
}
