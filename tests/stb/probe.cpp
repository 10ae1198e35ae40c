// Answers for the stb build's media readers, which the tests compare with the system's. Each command writes
// its answers to standard output as raw numbers, in the order the tests read them.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/media/font.h"
#include "platform/media/image_file.h"
#include "platform/media/sound_file.h"

namespace zimblora {
namespace {

template <typename Value>
void Put(const Value& value) {
    std::fwrite(&value, sizeof value, 1, stdout);
}

template <typename Value>
void PutAll(std::span<const Value> values) {
    Put(static_cast<std::uint64_t>(values.size()));
    if (!values.empty()) std::fwrite(values.data(), sizeof(Value), values.size(), stdout);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// glyphs FONT EM RIM CHARACTER...: the metrics, area and coverage of each character, given by its number.
void Glyphs(std::span<char*> arguments) {
    Font font("probed", ReadFile(arguments[0]));
    const int em = std::stoi(arguments[1]);
    const float rim = std::stof(arguments[2]);
    for (const char* number : arguments.subspan(3)) {
        const auto character = static_cast<char32_t>(std::stoul(number));
        const auto [ink, advance] = font.Measure(character);
        const Font::Bitmap bitmap = font.Rasterise(character, em, rim);
        for (const float value : {ink.min.x, ink.min.y, ink.size.x, ink.size.y, advance, bitmap.area.min.x,
                                  bitmap.area.min.y, bitmap.area.size.x, bitmap.area.size.y}) {
            Put(value);
        }
        PutAll(std::span<const std::uint8_t>(bitmap.coverage));
    }
}

// sounds FILE...: whether each is a sound, its rate and length, all its samples, and the first again.
void Sounds(std::span<char*> arguments) {
    for (const char* path : arguments) {
        SoundFile file(ReadFile(path));
        Put(static_cast<std::int32_t>(static_cast<bool>(file)));
        if (!file) continue;
        Put(static_cast<std::int32_t>(file.Rate()));
        Put(file.Length());
        std::vector<float> samples(4096);
        std::vector<float> all;
        while (const std::size_t count = file.Read(samples))
            all.insert(all.end(), samples.begin(), samples.begin() + count);
        PutAll(std::span<const float>(all));
        file.Rewind();
        samples.resize(file.Read(samples));
        PutAll(std::span<const float>(samples));
    }
}

// images FILE...: the size from each header, then the decoded size and pixels; zeros for none.
void Images(std::span<char*> arguments) {
    for (const char* path : arguments) {
        const std::string bytes = ReadFile(path);
        for (const auto& image : {MeasureImage(bytes), DecodeImage(bytes)}) {
            Put(static_cast<std::int32_t>(image ? image->width : 0));
            Put(static_cast<std::int32_t>(image ? image->height : 0));
            PutAll(std::span<const std::uint8_t>(image ? image->pixels : std::vector<std::uint8_t>()));
        }
    }
}

}  // namespace
}  // namespace zimblora

int main(int argc, char** argv) {
    using namespace zimblora;
    const std::string command = argc > 1 ? argv[1] : "";
    const std::span<char*> arguments(argv + 2, argv + std::max(argc, 2));
    if (command == "glyphs" && arguments.size() >= 3) {
        Glyphs(arguments);
    } else if (command == "sounds") {
        Sounds(arguments);
    } else if (command == "images") {
        Images(arguments);
    } else {
        std::fputs("usage: stb-probe glyphs FONT EM RIM CHARACTER... | sounds FILE... | images FILE...\n",
                   stderr);
        return 1;
    }
}
