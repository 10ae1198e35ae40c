/*
 * Fits the common hidden-object level to the squirrel through overrides. Level2_General steps into
 * the choice, the placing and the touch of a find, and the smaller classes change images, a sound
 * or a movement.
 */
#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/motion/particles.h"

namespace zimblora {

// In the rain, the squirrel looks under leaves for food, and finds a few insects too.

class Level2_General final : public FallingHidenGeneral {
    // Swaps the given prefab for one drawn by type, and leaves the rest to the base.
    void GenerateObjectUsefFunction(Vec3 pos, const Prefab& prefab, FallingItems& cover) override;
    void GenerateObject(Vec3 pos, FallingHidenObject& found) override;
    // Food is fed from here without a call to its OnTap; other finds get theirs.
    void OnObjectTouch(WatchTouchableObjects& record) override;

    // Insects placed so far. Nothing lowers it, so the limit holds for as long as this object
    // lives.
    int antGenerationCount = 0;
};

class Level2_SquirrelController final : public AnimalsAnimationGeneral {};
class Level2_LeafController final : public FallingHidenController {};

class Level2_Leaf final : public FallingHidenItem {
    void GenerateRnd() override;
    void OnItemFallDownSoundEffect() override { Audio().PlaySoundEffect(SOUND_TYPE::LEAFS); }
};

class Level2_Item final : public FallingHidenObjectStatic {
    void GenerateRndItem() override;
};

class Level2_Insect final : public FallingHidenObjectDinamic {
    void OnShowComplete() override;
};

class Level2_RainDrop final : public ParticlesItem {
public:
    void StartMove() override;
};

}  // namespace zimblora
