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
    Vec2 GetNewPos() const;
    bool IsCheckPos(Vec2 pos) const;

private:
    Vec2 objectSize{};
};

}  // namespace zimblora
