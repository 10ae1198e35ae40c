#pragma once

#include "mechanics/animals/animals_animation_general.h"
#include "mechanics/animals/buzzing.h"
#include "mechanics/drops/falling_drop_controller.h"
#include "mechanics/drops/falling_water_drop.h"
#include "mechanics/falling/falling_general.h"
#include "scenes/drops/level104_queen_bee/honey.h"

namespace zimblora {

// The queen bee gathers the honey that drips onto the letter.

class Level104_BeeController final : public Buzzing<AnimalsAnimationGeneral> {};
class Level104_HoneyController final : public FallingDropController {};
// Honey is too thick to flow.
class Level104_HoneyDropPoint final : public Pattern {};

class Level104_General final : public FallingGeneral {
    void OnTouchDown() override;
};

// Caught while it lies on its point, it leaves a comb or a jar behind.
class Level104_HoneyDrop final : public FallingWaterDrop {
public:
    Template<Level104_HoneyItem> prefab_Level104_HoneyItem;

    void OnContactBegin(Collider& other) override;

private:
    void OnStartFallBegin() override;
    void OnStartFallComplete() override;
    void OnDropAwayStart() override;
    void OnItemFallDownSoundEffect() override;
    void VoiceCatchPlay();
};

}  // namespace zimblora
