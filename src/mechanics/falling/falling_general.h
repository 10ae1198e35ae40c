#pragma once

#include "framework/level/games_general.h"
#include "mechanics/falling/falling_controller.h"

namespace zimblora {

// The level of the three games in which things fall onto the letter: drops, thief and hidden objects.
class FallingGeneral : public GamesGeneral {
public:
    std::vector<Template<FallingItems>> prefab_FallingItemArr;

    void OnBegin() override;

protected:
    void OnAnimalsStartPositionComplete() override { script_FallingController->StartFall(); }
    void OnMoveObject() override;
    virtual void OnItemControllerComplete() { Invoke("OnLevelComplete", kCompletionDelay); }
    virtual void OnItemControllerItemStartFall(FallingItems&) {}

private:
    Ref<FallingController> script_FallingController;
};

}  // namespace zimblora
