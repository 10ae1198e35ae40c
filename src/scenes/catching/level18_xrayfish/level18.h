#pragma once

#include "mechanics/catching/swimming_level.h"
#include "mechanics/motion/move_item_by_screen.h"

namespace zimblora {

// The fish chases a worm in the deep sea. It drops starfish, which skip away from a finger.

class Level18_General final : public SwimmingLevel {};

class Level18_FishController final : public SwimmingAnimal {
    void StepSoundEfect() override;
};

class Level18_WormController final : public CatchingLittleAnimal {
    CatchingAnimalItem* DropItem() override;
    void VoiceFullCatchPlay() override;
};

class Level18_StarItem final : public CatchingAnimalItem {
public:
    int StarId() const { return starId; }
    void SetStarId(int id);

private:
    void OnTouch() override;

    int starId = 1;
    Ref<MoveItemByScreen> script_MoveItemByScreen;
};

}  // namespace zimblora
