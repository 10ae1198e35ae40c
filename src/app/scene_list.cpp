#include "app/scene_list.h"

#include "framework/flow/loading_general.h"
#include "menu/layout.h"

namespace zimblora {

std::vector<SceneEntry> SceneList() {
    return {{kLoadingScene, BuildLoadingScene}, {kMainMenuScene, BuildMainMenuScene}};
}

}  // namespace zimblora
