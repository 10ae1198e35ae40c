#pragma once

#include "canvas.h"
#include "files.h"

namespace zimblora::bake {

// `fine` is lossy too, but keeps wide gradients free of bands.
enum class Compression { lossy, fine, lossless };

// Writes `large` as "<stem>@2x.webp", and at half the size as "<stem>.webp", with straight alpha.
void WriteImages(const Canvas& large, const Path& stem, Compression compression = Compression::lossy);

}  // namespace zimblora::bake
