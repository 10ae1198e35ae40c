#pragma once

#include "platform/scene/scene_loader.h"

namespace zimblora {

// "Loading" comes first. A level's place in the list chooses its music.
std::vector<SceneEntry> SceneList();

}  // namespace zimblora
