#pragma once

#include "framework/level/games_general.h"
#include "mechanics/animals/animals_animation_general.h"
#include "mechanics/drops/falling_drop_controller.h"
#include "mechanics/drops/falling_water_drop.h"
#include "mechanics/falling/falling_general.h"

namespace zimblora {

// The inchworm nibbles its way along the letter, wherever the dew falls from the plum tree.

class Level4_General final : public FallingGeneral {};
class Level4_InchwormController final : public AnimalsAnimationGeneral {};
class Level4_BiteController final : public FallingDropController {};
class Level4_Water final : public FallingWaterDrop {};

class Level4_EatPoint final : public FallingDropPoint {
public:
    void SetPatternActive(float delay) override {
        FallingDropPoint::SetPatternActive(delay);
        MainAnimal().Eat();
    }
};

}  // namespace zimblora
