#include "app/scene_list.h"

namespace zimblora {

std::vector<SceneEntry> SceneList() { return {}; }

}  // namespace zimblora
