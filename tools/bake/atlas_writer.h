#pragma once

#include "art.h"
#include "webp.h"

namespace zimblora::bake {

// Packs `art` into "Images/Atlas/<name>" under `resources`: both images and their index.
void WriteAtlas(const Art& art, const std::string& name, const Path& resources,
                Compression compression = Compression::lossy);

}  // namespace zimblora::bake
