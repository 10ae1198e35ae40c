#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The hedgehog chases a worm across the field, and eats the fruit that it drops.
class Level7_General final : public LevelGeneralCatching {};

class Level7_HedgehogController final : public AnimalsAnimationGeneral {};

class Level7_WormController final : public CatchingLittleAnimal {
    CatchingAnimalItem* DropItem() override;
    void VoiceFullCatchPlay() override;
};

class Level7_WormItem final : public CatchingAnimalItem {
public:
    int FruitId() const { return fruitId; }
    void SetFruitId(int id);

private:
    void OnTouchAudioEffect() override { Audio().PlaySoundEffect(SOUND_TYPE::BELL); }

    int fruitId = 0;
};

}  // namespace zimblora
