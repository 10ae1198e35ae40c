#pragma once

#include "scene.h"

namespace zimblora::bake {

// Each writes its files under the folder `resources`.

// The scene's drawings, with what every level shows.
void BakeSceneAtlas(const Scene& scene, const Path& resources);
// The painted picture, the shape, and the atlas of outline and cover.
void BakeLetter(const Scene& scene, const std::string& language, const Path& resources);
// Every sheet and character of `folder`.
void BakeFolderAtlas(const Path& folder, const std::string& name, const Path& resources);
// A picture that fills the screen, as "Images/<name>". A name such as "Loading-ru" gives its language.
void BakeScreen(const Path& file, const std::string& name, const Path& resources);

}  // namespace zimblora::bake
