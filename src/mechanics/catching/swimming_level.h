#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// A fish that idles on the spot whenever it is not being dragged.
class SwimmingAnimal : public AnimalsAnimationGeneral {
public:
    void PlayStaticAnim() { selfAnim->Play("Static"); }
};

// Its main animal is a SwimmingAnimal, and its items answer every tap.
class SwimmingLevel : public LevelGeneralCatching {
public:
    void OnCreate() override {
        LevelGeneralCatching::OnCreate();
        isRemoveWatchObjectWhetTouch = false;
        script_GeneralAnimals.As<SwimmingAnimal>()->PlayStaticAnim();
    }

protected:
    // It stays where the finger left it, unless no finger could get hold of it there.
    void OnMovingObjectStop(WatchTouchableObjects& record) override;
};

}  // namespace zimblora
