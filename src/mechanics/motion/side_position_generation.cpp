/*
 * Picks a random point just outside a chosen side of the view, keeping the caller's z, for things
 * that cross the screen.
 */
#include "mechanics/motion/side_position_generation.h"

#include "framework/util/useful_features.h"

namespace zimblora {

Vec3 SidePositionGeneration::GetRndSidePos(SIDE_POSITION posType, Vec2 objSize, float defZorder) {
    using enum SIDE_POSITION;
    const Rect view = View();
    if (posType == top || posType == bottom) {
        // y grows upwards, so the size is added above the top and subtracted below the bottom.
        const float y = posType == top ? view.top() + objSize.y : view.bottom() - objSize.y;
        return {random::Float(view.left(), view.right()), y, defZorder};
    }
    const float x = posType == right ? view.right() + objSize.x : view.left() - objSize.x;
    return {x, random::Float(view.bottom(), view.top()), defZorder};
}

}  // namespace zimblora
