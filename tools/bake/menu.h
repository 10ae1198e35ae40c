#pragma once

#include "files.h"

namespace zimblora::bake {

// One of a language's two atlases of level tiles, `page` 1 or 2, from the drawings of the `scenes`.
void BakeMenuTiles(const Path& scenes, const std::string& language, int page, const Path& resources);
// The menu's sheet of buttons, and each of its whole pictures as a sprite named after its file.
void BakeMenuAtlas(const Path& folder, const Path& resources);

}  // namespace zimblora::bake
