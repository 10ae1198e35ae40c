#pragma once

#include "platform/geometry.h"

namespace zimblora {

// Whether two rectangles share some area; rectangles that only touch do not.
inline bool Overlap(const Rect& a, const Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() && b.bottom() < a.top();
}

}  // namespace zimblora
