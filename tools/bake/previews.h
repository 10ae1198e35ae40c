#pragma once

#include "files.h"

namespace zimblora::bake {

// Draws a picture to judge `source` by: a character, a sheet of sprites, a background, a scene's folder or
// the folder of letters.
void DrawPreview(const Path& source, const Path& png);
// Draws all that `source` shows, `size` pixels wide, as a desktop's icon.
void DrawIcon(const Path& source, int size, const Path& png);

}  // namespace zimblora::bake
