#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The alligator chases a monkey through the bog. It eats the meat that she drops, and spits out the fruit.
class Level1_General final : public LevelGeneralCatching {};

class Level1_AlligatorController final : public AnimalsAnimationGeneral {};

class Level1_MonkeyController final : public CatchingLittleAnimalWithFood {
    void VoiceFullCatchPlay() override;
    void AvailableFoodType() override;
    FOOD_TYPE GetRndFoodType() override;
};

class Level1_MonkeyItem final : public CatchingAnimalItemFood {
    void OnTouch() override;
};

}  // namespace zimblora
