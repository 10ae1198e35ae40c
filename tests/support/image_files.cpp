/*
 * Makes image files in memory for tests: a PNG by way of a scratch folder, a JPEG from bytes laid
 * out by hand.
 */
#include "support/image_files.h"

#include "support/scratch_folder.h"

namespace zimblora {

using namespace std::string_literals;

std::string Png(const Image& image) {
    const ScratchFolder folder;
    SavePng(image, folder.path / "image");
    return folder.Read("image");
}

std::string Jpeg(char widthByte) {
    const std::string oneCode = "\1"s + std::string(16, 0);
    // The "s" suffix keeps each literal's zero bytes, which a plain C string would stop at.
    return "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, 1) + "\xff\xc0\0\x0b\x08\0\x08"s + widthByte +
           "\x08\1\1\x11\0\xff\xc4\0\x14\0"s + oneCode + "\xff\xc4\0\x14\x10"s + oneCode +
           "\xff\xda\0\x08\1\1\0\0\x3f\0\x3f\xff\xd9"s;
}

}  // namespace zimblora
