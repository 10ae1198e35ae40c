#pragma once

#include "mechanics/thief/thief_item_controller.h"

namespace zimblora {

// The monkey picks its fruit before the giraffe leans in for it, and throws old boots away.

class Level16_General final : public ThiefGeneral {};
class Level16_MonkeyController final : public AnimalsAnimationGeneral {};

class Level16_Food final : public ThiefItem {
public:
    bool isEating = true;  // it is good to eat

private:
    void GenerateRnd() override;
    void OnEatMainAnimal() override;
    void OnFallDownComplete();
};

}  // namespace zimblora
