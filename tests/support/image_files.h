#pragma once

#include <string>

#include "platform/media/image_file.h"

namespace zimblora {

std::string Png(const Image& image);
// Mid grey, 8 pixels high and 256 x `widthByte` + 8 wide.
std::string Jpeg(char widthByte = 0);

}  // namespace zimblora
