/*
 * Pairs a pooled crumb with the controller that launches it; the crumb's tween callbacks show,
 * shrink and return it.
 */
#pragma once

#include "framework/util/object_pool.h"

namespace zimblora {

// A crumb that flies from a chewing mouth and shrinks away.
class AnimalsEatCrump final : public ObjectPoolItem {
public:
    Ref<Sprite> selfSprite;
    std::vector<std::string> strImgArr;

    // Set the position and the sprite's scale beforehand, as the flight starts from both.
    void Move(float x, float y, float delay);

    void OnCreate() override;
    HEARS(ObjectPoolItem, OnMoveStart, OnScaleUpdate, OnMoveComplete)

private:
    void OnMoveStart();
    void OnScaleUpdate(float scale) { selfSprite->scale = Vec2(scale); }
    void OnMoveComplete();
};

class AnimalsEatCrumpsController final : public ObjectPoolController {
public:
    using ObjectPoolController::ObjectPoolController;

    void GenerateCrump(const SceneObject& mouth);
};

}  // namespace zimblora
