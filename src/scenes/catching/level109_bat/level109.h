#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The bat chases a little ghost, who drops a boiler, a pumpkin and a broom to play with.

class Level109_General final : public LevelGeneralCatching {
    void OnCustomInit() override { isRemoveWatchObjectWhetTouch = false; }
    void OnCatchingLittleAnimalItemDrop(CatchingAnimalItem& item) override;
    void OnMovingObjectStop(WatchTouchableObjects& record) override;
};

// Its wings never stop: they beat fast while it is dragged, and slowly and silently while it hovers.
class Level109_BatController final : public AnimalsAnimationGeneral {
public:
    bool Move() override;
    void FlySlow();

private:
    void SayHelloComplete() override;
    void StepSoundEfect() override;
};

class Level109_GhostController final : public CatchingLittleAnimal {};

}  // namespace zimblora
