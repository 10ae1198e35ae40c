#include "platform/media/image_file.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <span>

#include "platform/render/graphics.h"

// Ours is the only use of the decoder and the encoder, so their code is here too.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_THREAD_LOCALS
#define STBI_NO_FAILURE_STRINGS
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace zimblora {
namespace {

using Bytes = std::span<const std::uint8_t>;
enum class Read { header, pixels };

constexpr std::size_t kFirstChunk = 12;  // bytes into a WebP file: its kind, then its length
constexpr std::size_t kFirstHeader = kFirstChunk + 8;

// The size is checked before a pixel is decoded, since a banner comes from the network.
bool Prepare(Image& image, std::int64_t width, std::int64_t height, Read read) {
    if (std::min(width, height) < 1 || std::max(width, height) > Graphics::kLargestImage) return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    if (read == Read::pixels) image.pixels.resize(4 * width * height);
    return true;
}

std::uint32_t LittleEndian(Bytes bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

// From the header of the first chunk, which is a lossy, a lossless or an extended image.
bool MeasureWebp(std::string_view file, Image& image) {
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    if (file.size() < kFirstHeader || file.substr(8, 4) != "WEBP") return false;
    const std::string_view kind = file.substr(kFirstChunk, 4);
    const std::size_t headerSize = kind == "VP8L" ? 5 : 10;
    if (file.size() < kFirstHeader + headerSize) return false;
    const Bytes header = bytes.subspan(kFirstHeader, headerSize);
    const auto field = [&](std::size_t at, std::size_t size) {
        return LittleEndian(header.subspan(at, size));
    };
    if (kind == "VP8 ") {
        // A key frame that shows, then the start code, then 14 bits a side.
        constexpr std::uint32_t kInterFrame = 1, kShown = 0x10, kStartCode = 0x2a019d;
        const std::uint32_t tag = field(0, 3);
        if ((tag & kInterFrame) || !(tag & kShown) || field(3, 3) != kStartCode) return false;
        return Prepare(image, field(6, 2) & 0x3fff, field(8, 2) & 0x3fff, Read::header);
    }
    if (kind == "VP8L") {
        // The signature, then 14 bits a side less one, one for alpha, and three for the version, which is 0.
        const std::uint32_t bits = field(1, 4);
        if (header[0] != 0x2f || bits >> 29 != 0) return false;
        return Prepare(image, (bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1, Read::header);
    }
    // Flags and reserved bytes, then 24 bits a side less one.
    return kind == "VP8X" && Prepare(image, field(4, 3) + 1, field(7, 3) + 1, Read::header);
}

// stb trusts each of a JPEG's Huffman tables to hold at most 256 codes, and would write past them if one held
// more, so they are checked first, wherever they are: before the first scan, or between scans.
bool HasHuffmanTablesStbCanTake(std::string_view file) {
    constexpr std::uint8_t kTables = 0xc4, kEnd = 0xd9, kFirstRestart = 0xd0, kLastRestart = 0xd7;
    constexpr std::size_t kMostCodes = 256, kCounts = 16;
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    std::size_t at = 2;  // after the start of the image
    while (at + 4 <= bytes.size()) {
        const std::uint8_t marker = bytes[at + 1];
        // A scan's coded bytes, a stuffed zero, padding or a restart has no length.
        if (bytes[at] != 0xff || marker == 0 || marker == 0xff ||
            (marker >= kFirstRestart && marker <= kLastRestart)) {
            ++at;
            continue;
        }
        if (marker == kEnd) break;
        const std::size_t length = bytes[at + 2] << 8 | bytes[at + 3];
        if (marker == kTables && length >= 2) {
            // As stb reads them: a class and number, how many codes there are of each length, then the codes.
            for (std::size_t table = at + 4, left = length - 2;
                 left > 0 && table + 1 + kCounts <= bytes.size();) {
                const Bytes counts = bytes.subspan(table + 1, kCounts);
                const std::size_t codes = std::accumulate(counts.begin(), counts.end(), std::size_t{0});
                if (codes > kMostCodes) return false;
                table += 1 + kCounts + codes;
                left -= std::min(left, 1 + kCounts + codes);
            }
        }
        at += 2 + length;
    }
    return true;
}

bool ReadPngOrJpeg(std::string_view file, Read read, Image& image) {
    if (file.starts_with("\xff\xd8") && !HasHuffmanTablesStbCanTake(file)) return false;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int size = static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX));
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, size, &width, &height, &channels) ||
        !Prepare(image, width, height, read)) {
        return false;
    }
    if (read == Read::header) return true;
    stbi_uc* pixels = stbi_load_from_memory(bytes, size, &width, &height, &channels, 4);
    const bool isRead = pixels && width == image.width && height == image.height;
    if (isRead) std::copy_n(pixels, image.pixels.size(), image.pixels.begin());
    stbi_image_free(pixels);
    return isRead;
}

std::optional<Image> ReadImage(std::string_view file, Read read) {
    Image image;
    const bool isRead =
        (file.starts_with("RIFF") && read == Read::header && MeasureWebp(file, image)) ||
        ((file.starts_with("\x89PNG") || file.starts_with("\xff\xd8")) && ReadPngOrJpeg(file, read, image));
    return isRead ? std::optional(std::move(image)) : std::nullopt;
}

}  // namespace

std::optional<Image> MeasureImage(std::string_view bytes) { return ReadImage(bytes, Read::header); }
std::optional<Image> DecodeImage(std::string_view bytes) { return ReadImage(bytes, Read::pixels); }

bool SavePng(const Image& image, const std::string& file) {
    return stbi_write_png(file.c_str(), image.width, image.height, 4, image.pixels.data(), 4 * image.width);
}

}  // namespace zimblora
