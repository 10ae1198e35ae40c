#pragma once

#include "platform/engine.h"

namespace zimblora {

// Drops its object out of the view. When nobody listens for the end, the object is then destroyed.
class FallDownObject final : public Behaviour {
public:
    using actionFallDownObject = Event<>;

    actionFallDownObject OnFallDownObjectComplete;
    actionFallDownObject OnFallDownObjectStart;
    bool isRotate = true;
    float speed = 750;
    Ease moveEaseType = Ease::linear;

    // The object's own, made on first use: a second one would report every fall twice.
    static FallDownObject& Of(SceneObject& object);
    // Slowly at first and then fast, like a thing thrown away.
    FallDownObject& Tossed();

    // Straight down, until a thing of that size is out of sight.
    void FallDown(Vec2 size);
    void FallDown(Vec3 falligPos);

    HEARS(Behaviour, OnFallDownStart, OnFallDownComplete)

private:
    void OnFallDownStart() { OnFallDownObjectStart(); }
    void OnFallDownComplete() { OnFallDownObjectComplete ? OnFallDownObjectComplete() : object().Destroy(); }
};

}  // namespace zimblora
