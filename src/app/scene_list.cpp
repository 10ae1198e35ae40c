#include "app/scene_list.h"

#include "framework/flow/loading_general.h"

namespace zimblora {

std::vector<SceneEntry> SceneList() { return {{kLoadingScene, BuildLoadingScene}}; }

}  // namespace zimblora
