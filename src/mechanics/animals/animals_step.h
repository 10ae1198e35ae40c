#pragma once

#include "framework/util/object_pool.h"

namespace zimblora {

// A footprint: it stays a while, fades and goes back to its pool.
class AnimalsStep : public ObjectPoolItem {
public:
    static constexpr float kNeverFades = -1;

    Ref<Sprite> selfSprite;
    float delayFadeTime = 5;
    float fadeTime = 3;

    virtual void StartFadeOut();

    void OnCreate() override;
    HEARS(ObjectPoolItem, FadeOut, OnFadeUpdate, OnFadeComplete)

protected:
    void OnFadeUpdate(float alpha) { selfSprite->color = White(alpha); }

private:
    void FadeOut();
    void OnFadeComplete();
};

// Footprints belong to the letter picture, so the bonus stage, which hides it, starts on clean ground.
class AnimalsStepController final : public ObjectPoolController {
public:
    using ObjectPoolController::ObjectPoolController;

protected:
    ObjectPoolItem& getNewObject() override;
};

}  // namespace zimblora
