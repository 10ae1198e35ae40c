#pragma once

#include "platform/engine.h"

namespace zimblora {

// The squash of something soft that has landed. It removes itself when it is done.
class FallingWaterDeformation final : public Behaviour {
public:
    using actionFallingWaterDeformation = Event<>;
    static constexpr float kPhaseTime = 0.2f;

    // Adds one to the object and starts it.
    static void Squash(SceneObject& object, actionFallingWaterDeformation onComplete);

    actionFallingWaterDeformation OnDeformationComplete;

    // Wide, tall, then round again, each in `time` seconds.
    void Deformation(float time);
    void Scale(TweenOptions options) { tween::ScaleTo(object(), std::move(options)); }

    HEARS(Behaviour, OnObjectDeformationComplete)

private:
    void OnObjectDeformationComplete();
};

}  // namespace zimblora
