#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The chick chases a sack through the farmyard, and pecks up the seeds that spill from it.
class Level24_General final : public LevelGeneralCatching {};

class Level24_ChickenController final : public AnimalsAnimationGeneral {};

class Level24_BagController final : public CatchingLittleAnimal {
    CatchingAnimalItem* DropItem() override;
    void VoiceCatchPlay() override;
};

class Level24_SeedItem final : public CatchingAnimalItem {
    void OnTouchAudioEffect() override { Audio().PlaySoundEffect(SOUND_TYPE::BELL); }
};

}  // namespace zimblora
