#pragma once

#include "platform/engine.h"

namespace zimblora {

// Tilts it, and sways it between that side and the other for ever; `time` is from side to side.
void Sway(SceneObject& thing, float tilt, float time);

// Sways its object to and fro for ever.
class ObjectRotation final : public Behaviour {
public:
    Vec2 angleRange{10, 15};  // degrees to each side
    Vec2 timeRange{5, 10};    // seconds from side to side

    void OnBegin() override;
};

}  // namespace zimblora
