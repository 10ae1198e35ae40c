#pragma once

#include "mechanics/catching/level_general_catching.h"
#include "mechanics/letters/own_greeting.h"

namespace zimblora {

// The deer chases a sock full of presents: candy to eat, and bells and balls to play with.

class Level30_General final : public WithOwnGreetingAndReminder<LevelGeneralCatching> {
    void OnObjectTouch(WatchTouchableObjects& record) override;
};

class Level30_DeerController final : public AnimalsAnimationGeneral {};

class Level30_SockController final : public CatchingLittleAnimal {
    void VoiceCatchPlay() override;
};

}  // namespace zimblora
