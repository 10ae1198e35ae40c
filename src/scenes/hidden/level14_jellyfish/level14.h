/*
 * Declares the pieces of the jellyfish level: the level object, its counter, the shells and what
 * hides under them. A tapped pearl goes from the level object to the counter, while the pearl's
 * own tap handler stays empty.
 */
#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/hidden/hidden_figure.h"
#include "mechanics/motion/collecting_counter.h"

namespace zimblora {

// Under the sea, the jellyfish collects pearls from under shells, and startles two fish and a crab.

class Level14_TextCounter final : public CollectingCounter {
public:
    Ref<SceneObject> pearlGO;

private:
    Vec2 Target() const override { return pearlGO->Position(); }
};

class Level14_General final : public FallingHidenGeneral {
public:
    // Filled in by the layout once the level is built.
    Ref<Level14_TextCounter> script_Level14_TextCounter;

private:
    void GenerateObjectUsefFunction(Vec3 pos, const Prefab& prefab, FallingItems& cover) override;
    void OnObjectTouch(WatchTouchableObjects& record) override;
    template <class Kind>
    void RemovePrefab();

    // Counts fish as they are generated, whether or not they are ever tapped.
    int fishCount = 0;
};

class Level14_ShellController final : public FallingHidenController {};

class Level14_Shell final : public FallingHidenItem {
    void GenerateRnd() override;
    void ShowItem() override;
};

class Level14_Pearl final : public FallingHidenObjectStatic {
public:
    void OnTap() override {}  // the level sends it to the counter

private:
    void GenerateRndItem() override;
};

class Level14_Fish final : public FallingHidenObjectDinamic {
    void OnBegin() override;
};

// Goes with Level14_Fish as its animation: the step sound becomes the fish sound, and connecting
// points to the root bone is switched off.
class Level14_FishAnim final : public AnimalsAnimationGeneral {
    void StepSoundEfect() override { Audio().PlaySoundEffect(SOUND_TYPE::FISH); }
    void ConnectPointsToRootBone() override {}
};

class Level14_Crab final : public HiddenCrab {};

}  // namespace zimblora
