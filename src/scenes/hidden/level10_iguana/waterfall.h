#pragma once

#include "framework/util/object_pool.h"

namespace zimblora {

// A sheet of water that fades in and out on its way down.
class Level10_Water final : public ObjectPoolItem {
public:
    Ref<Sprite> selfSprite;

    void Move(Vec2 from, Vec2 to);

    void OnBegin() override;
    HEARS(ObjectPoolItem, OnColorUpdate, OnMoveComplete)

private:
    void SetColor(float from, float to, float time, float delay, Ease ease);
    void OnColorUpdate(float alpha) { selfSprite->color = {1, 1, 1, alpha}; }
    void OnMoveComplete() { ReturnToPool(); }
};

class Level10_WaterfallController final : public ObjectPoolController {
public:
    Ref<SceneObject> posFrom;
    Ref<SceneObject> posTo;

    void OnBegin() override { FallTimer(); }
    HEARS(ObjectPoolController, FallTimer)

private:
    void FallTimer();
};

}  // namespace zimblora
