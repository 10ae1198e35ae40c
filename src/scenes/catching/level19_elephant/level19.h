#pragma once

#include "mechanics/catching/level_general_catching.h"
#include "scenes/catching/level19_elephant/rainbow.h"

namespace zimblora {

// The elephant chases a cloud over the savanna. It drops thunder, water and rainbows.

class Level19_General final : public LevelGeneralCatching {
public:
    Ref<Level19_Rainbow> script_Level19_Rainbow;
};

class Level19_ElephantController final : public AnimalsAnimationGeneral {};

class Level19_CloudController final : public CatchingLittleAnimal {
    CatchingAnimalItem* DropItem() override;
    void VoiceCatchPlay() override;
};

// A cloudlet: it thunders when tapped, and is gone.
class Level19_CloudItem final : public CatchingAnimalItem {
public:
    Ref<BoneAnimation> selfAnim;

    void OnBegin() override;

private:
    void OnTouch() override;
    void OnUserDelegate(const std::string&) { object().Destroy(); }
};

// A little rainbow: a tap puts the big one in the sky.
class Level19_RainbowItem final : public CatchingAnimalItem {
    void OnTouch() override;
};

}  // namespace zimblora
