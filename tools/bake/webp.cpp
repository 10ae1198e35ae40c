/*
 * Encodes a canvas as two WebP files, one at its own size and one at half. Halving happens while
 * colours are still multiplied by alpha; each size is then unmultiplied, bled and encoded on its
 * own. The encoded bytes are gathered in memory, so that a failed encoding writes no file.
 */
#include "webp.h"

#include <webp/encode.h>

#include <utility>

namespace zimblora::bake {
namespace {

constexpr float kQuality = 90;
constexpr float kLargeQuality = 86;  // its flaws are half the size on the screen
constexpr float kFineQuality = 96;
constexpr int kLossyEffort = 3;     // of 6; more is much slower for little gain
constexpr int kLosslessEffort = 6;  // of 9
constexpr int kBleedPixels = 4;
constexpr uint32_t kAlphaMask = 0xff000000;
constexpr uint32_t kClearWhite = 0x00ffffff;

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // ARGB
};

glm::uvec4 Unpack(uint32_t pixel) { return {pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255, pixel >> 24}; }
uint32_t Pack(glm::uvec4 c) { return c.a << 24 | c.r << 16 | c.g << 8 | c.b; }

// Averages blocks of 2x2, so the width must be even. One opaque red pixel among three clear ones
// gives (255 + 2) / 4 = 64 for both red and alpha, which Unpremultiply turns back into full red at
// a quarter of the opacity.
Bitmap Halved(const Bitmap& large) {
    Bitmap half{large.width / 2, large.height / 2};
    half.pixels.reserve(half.width * half.height);
    for (int y = 0; y < half.height; ++y) {
        const uint32_t* top = &large.pixels[2 * y * large.width];
        const uint32_t* bottom = top + large.width;
        for (int x = 0; x < large.width; x += 2) {
            const auto sum = Unpack(top[x]) + Unpack(top[x + 1]) + Unpack(bottom[x]) + Unpack(bottom[x + 1]);
            half.pixels.push_back(Pack((sum + 2u) / 4u));
        }
    }
    return half;
}

void Unpremultiply(Bitmap& bitmap) {
    for (uint32_t& pixel : bitmap.pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0) {
            pixel = kClearWhite;
        } else if (alpha < 255) {
            // Half of alpha is added to round to the nearest: 64 at alpha 128 becomes 16384 / 128
            // = 128. The limit catches a colour above its alpha, such as 129 at 128, whose 257
            // would spill into the next channel.
            pixel = Pack({glm::min((glm::uvec3(Unpack(pixel)) * 255u + alpha / 2) / alpha, 255u), alpha});
        }
    }
}

// Gives the clear pixels around each shape its colour, which filtering would otherwise mix into a fringe.
void Bleed(Bitmap& bitmap) {
    auto& pixels = bitmap.pixels;
    // Needed besides alpha, since a pixel that has received a colour stays clear and must not be
    // given another.
    std::vector<uint8_t> coloured(pixels.size());
    std::vector<int> front, next;
    const auto spread = [&](int from, int x, int y) {
        const auto reach = [&](int to) {
            if (coloured[to] || pixels[to] & kAlphaMask) return;
            coloured[to] = true;
            pixels[to] = pixels[from] & ~kAlphaMask;
            next.push_back(to);
        };
        if (x > 0) reach(from - 1);
        if (x + 1 < bitmap.width) reach(from + 1);
        if (y > 0) reach(from - bitmap.width);
        if (y + 1 < bitmap.height) reach(from + bitmap.width);
    };
    for (int y = 0, i = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x, ++i) {
            if (pixels[i] & kAlphaMask) spread(i, x, y);
        }
    }
    // The pass above made the first ring, so three more make kBleedPixels. Each ring starts only
    // from the one before, which is moved out of `next` because `spread` appends to it.
    for (int ring = 1; ring < kBleedPixels; ++ring) {
        front = std::exchange(next, {});
        for (const int i : front) spread(i, i % bitmap.width, i / bitmap.width);
    }
}

void Write(Bitmap bitmap, const Path& file, Compression compression, float quality) {
    Unpremultiply(bitmap);
    // Must follow Unpremultiply, which paints every clear pixel white.
    Bleed(bitmap);

    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPPictureInit(&picture))
        throw BakeError(file, "libwebp does not match");
    config.quality = compression == Compression::fine ? kFineQuality : quality;
    config.method = kLossyEffort;
    config.use_sharp_yuv = true;
    config.exact = true;  // keeps the colour of clear pixels
    // Comes last, since the preset replaces the quality and method set above.
    if (compression == Compression::lossless) WebPConfigLosslessPreset(&config, kLosslessEffort);

    std::string bytes;
    picture.use_argb = true;
    picture.width = picture.argb_stride = bitmap.width;
    picture.height = bitmap.height;
    // Borrowed from the bitmap: WebPPictureFree releases only what libwebp allocated itself.
    picture.argb = bitmap.pixels.data();
    picture.custom_ptr = &bytes;
    picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* source) {
        static_cast<std::string*>(source->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &picture);
    WebPPictureFree(&picture);
    if (!encoded) throw BakeError(file, "cannot be encoded");
    WriteFile(file, bytes);
}

}  // namespace

void WriteImages(const Canvas& large, const Path& stem, Compression compression) {
    // Copies from the first row to one past the last in a single run, which needs rows without
    // padding.
    Bitmap bitmap{large.width(), large.height(), {large.row(0), large.row(large.height())}};
    Write(Halved(bitmap), stem.string() + ".webp", compression, kQuality);
    Write(std::move(bitmap), stem.string() + "@2x.webp", compression, kLargeQuality);
}

}  // namespace zimblora::bake
