#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The cat chases a mouse through the kitchen, and eats what the mouse has stolen.
class Level107_General final : public LevelGeneralCatching {};

class Level107_CatController final : public AnimalsAnimationGeneral {};

class Level107_MouseController final : public CatchingLittleAnimalWithFood {
    void VoiceFullCatchPlay() override;
};

class Level107_MouseItem final : public CatchingAnimalItemFood {
    void OnTouchAudioEffect() override { Audio().PlaySoundEffect(SOUND_TYPE::BELL); }
};

}  // namespace zimblora
