/*
 * Reads WebP, PNG and JPEG images from memory into RGBA, four bytes a pixel with no gap between
 * rows, and writes such pixels out as PNG. The first bytes of the data choose the reader. Each
 * reader gets the size from the header, passes it through `Prepare`, and stops there if only the
 * header is wanted; otherwise it decodes straight into the pixels that `Prepare` has made room
 * for. A failure at any step gives no image.
 */
#include "platform/media/image_file.h"

#include <png.h>
#include <webp/decode.h>

#include <csetjmp>
#include <cstdio>

// It needs <cstdio> before it.
#include <jpeglib.h>

#include "platform/render/graphics.h"

namespace zimblora {
namespace {

using Bytes = std::span<const std::uint8_t>;
enum class Read { header, pixels };

// The size is checked before a pixel is decoded, since a banner comes from the network.
bool Prepare(Image& image, std::int64_t width, std::int64_t height, Read read) {
    // The sides come as 64-bit numbers, so an unsigned size from a header is not turned negative,
    // and the product below is not cut to 32 bits.
    if (std::min(width, height) < 1 || std::max(width, height) > Graphics::kLargestImage) return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    if (read == Read::pixels) image.pixels.resize(4 * width * height);
    return true;
}

bool ReadWebp(Bytes bytes, Read read, Image& image) {
    int width = 0, height = 0;
    if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) return false;
    if (!Prepare(image, width, height, read)) return false;
    // The decoder gives a null pointer on failure, which becomes false here.
    return read == Read::header || WebPDecodeRGBAInto(bytes.data(), bytes.size(), image.pixels.data(),
                                                      image.pixels.size(), 4 * width);
}

bool ReadPng(Bytes bytes, Read read, Image& image) {
    png_image png{.version = PNG_IMAGE_VERSION};
    bool isRead = png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) &&
                  Prepare(image, png.width, png.height, read);
    // Set after the header is read, since that call fills in the file's own format; libpng then
    // converts to this one.
    png.format = PNG_FORMAT_RGBA;
    if (isRead && read == Read::pixels) {
        isRead = png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr);
    }
    png_image_free(&png);
    return isRead;
}

// Any libjpeg call here may jump straight out to `ReadJpeg`, skipping destructors, so keep locals
// that own something out of this function.
bool ReadJpegRows(jpeg_decompress_struct& jpeg, Bytes bytes, Read read, Image& image) {
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, bytes.data(), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!Prepare(image, jpeg.image_width, jpeg.image_height, read)) return false;
    if (read == Read::header) return true;
    // Must be set between reading the header, which picks a default, and starting to decompress.
    jpeg.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        // Row 2 of an image 100 pixels wide starts at byte 800.
        JSAMPROW row = &image.pixels[4 * jpeg.output_scanline * image.width];
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    return true;
}

// libjpeg reports a failure by a call that must not return. A warning is damage too.
bool ReadJpeg(Bytes bytes, Read read, Image& image) {
    std::jmp_buf onFailure;
    jpeg_error_mgr errors;
    // Both fields are set before the decoder is created, which keeps them, so even a failure
    // during creation can find its way back. The rest starts as zero, so destroying it is fine
    // however early that failure comes.
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors), .client_data = &onFailure};
    errors.error_exit = [](j_common_ptr state) {
        std::longjmp(*static_cast<std::jmp_buf*>(state->client_data), 1);
    };
    errors.emit_message = [](j_common_ptr state, int level) {
        // Levels below zero are warnings, and the others are only traces, which are dropped.
        if (level < 0) state->err->error_exit(state);
    };
    volatile bool isRead = false;
    // After a jump `setjmp` returns 1, so the read is not tried again and `isRead` stays false.
    if (setjmp(onFailure) == 0) isRead = ReadJpegRows(jpeg, bytes, read, image);
    jpeg_destroy_decompress(&jpeg);
    return isRead;
}

std::optional<Image> ReadImage(std::string_view file, Read read) {
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
    Image image;
    const bool isRead = (file.starts_with("RIFF") && ReadWebp(bytes, read, image)) ||
                        (file.starts_with("\x89PNG") && ReadPng(bytes, read, image)) ||
                        (file.starts_with("\xff\xd8") && ReadJpeg(bytes, read, image));
    return isRead ? std::optional(std::move(image)) : std::nullopt;
}

}  // namespace

std::optional<Image> MeasureImage(std::string_view bytes) { return ReadImage(bytes, Read::header); }
std::optional<Image> DecodeImage(std::string_view bytes) { return ReadImage(bytes, Read::pixels); }

bool SavePng(const Image& image, const std::string& file) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // The zero before the pixels says that they are already 8-bit, and the one after them that
    // rows follow each other without a gap.
    return png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr);
}

}  // namespace zimblora
