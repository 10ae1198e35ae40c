#pragma once

#include "canvas.h"
#include "files.h"

namespace zimblora::bake {

// A whole drawing, such as a background or the loading screen. Groups with a data-language other than
// `language` are left out, and the characters that data-figure names are stood on top.
Canvas RenderPicture(const Path& file, float density, const std::string& language = "en");

}  // namespace zimblora::bake
