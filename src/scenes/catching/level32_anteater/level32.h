#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The anteater chases an ant through the desert, its tongue out while it is held. It eats fruit, but no
// cactus.
class Level32_General final : public LevelGeneralCatching {
    void OnTouchDown() override;
    void OnTouchUp() override;
};

class Level32_YurumiController final : public AnimalsAnimationGeneral {
public:
    bool Move() override;
    void OnFrame() override;
};

class Level32_AntController final : public CatchingLittleAnimal {
    void VoiceFullCatchPlay() override;
};

class Level32_FoodItem final : public CatchingAnimalItem {
public:
    bool IsCactus() const { return isCactus; }

private:
    void SetStartPosition() override;
    void OnTouch() override;
    void OnAnimalEatFallDownStart();

    static inline int prevRndFood = -1;
    bool isCactus = false;
};

}  // namespace zimblora
