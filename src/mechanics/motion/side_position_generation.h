#pragma once

#include "platform/engine.h"

namespace zimblora {

class SidePositionGeneration final : public Behaviour {
public:
    enum class SIDE_POSITION { top, bottom, left, right };
    static constexpr int kSides = 4;

    // Anywhere along that side of the view, a whole object's size beyond it.
    static Vec3 GetRndSidePos(SIDE_POSITION posType, Vec2 objSize, float defZorder);
};

}  // namespace zimblora
