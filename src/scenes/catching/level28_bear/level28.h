#pragma once

#include "mechanics/animals/buzzing.h"
#include "mechanics/catching/level_general_catching.h"
#include "mechanics/letters/own_greeting.h"

namespace zimblora {

// The bear chases a bee among the hives, and eats the honey that spills from her pail.
class Level28_General final : public WithOwnGreetingAndReminder<LevelGeneralCatching> {};

class Level28_BearController final : public AnimalsAnimationGeneral {};

class Level28_BeeController final : public Buzzing<CatchingLittleAnimal> {
    void Jump() override;
    void VoiceFullCatchPlay() override;
};

class Level28_HoneyItem final : public CatchingAnimalItem {
    void SetStartPosition() override;
    void OnTouchAudioEffect() override { Audio().PlaySoundEffect(SOUND_TYPE::BELL); }
};

}  // namespace zimblora
