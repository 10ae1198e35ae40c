#pragma once

#include "platform/engine.h"

namespace zimblora {

// Hops to a random place where the whole object is in view.
class MoveItemByScreen final : public Behaviour {
public:
    float time = 2;  // seconds
    Vec2 moveDist{100, 400};
    bool isRotate = true;  // tumbles on the way

    void MoveObject(Vec2 size);
    // When nothing within reach fits, the place that sticks out least.
    Vec2 GetNewPos() const;
    bool IsCheckPos(Vec2 pos) const { return MarginAt(pos) > 0; }

private:
    float MarginAt(Vec2 pos) const;

    Vec2 objectSize{};
};

}  // namespace zimblora
