#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/letters/own_greeting.h"

namespace zimblora {

// The mouse looks under the crockery for food, and not all of it is fit to eat.

class Level29_General final : public WithOwnGreeting<FallingHidenGeneral> {};
class Level29_MouseController final : public AnimalsAnimationGeneral {};
class Level29_ItemController final : public FallingHidenController {};

class Level29_Item final : public FallingHidenItem {
    void GenerateRnd() override;
    void OnItemFallDownSoundEffect() override { Audio().PlaySoundEffect(SOUND_TYPE::PLATE); }
};

class Level29_Food final : public FallingHidenObjectStatic {
public:
    void OnTap() override;

private:
    void GenerateRndItem() override;
    void OnAnimalEatFallDownStart();

    bool isEating = false;  // it is good to eat
    static inline int prevEatingId = -1;
    static inline int prevNotEatingId = -1;
};

}  // namespace zimblora
