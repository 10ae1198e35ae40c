/*
 * Sends its object on random hops, leaving the choice of place and the motion to the shared hop
 * functions.
 */
#include "mechanics/motion/move_item_by_screen.h"

#include "framework/util/useful_features.h"
#include "mechanics/motion/hop.h"

namespace zimblora {
namespace {

constexpr Vec2 kTurns{1, 1.5f};

}  // namespace

void MoveItemByScreen::MoveObject(Vec2 size) {
    // Stored first, because GetNewPos reads it.
    objectSize = size;
    const Vec2 place = GetNewPos();
    Hop(object(), place, time, isRotate ? random::Float(kTurns) : 0);
}

Vec2 MoveItemByScreen::GetNewPos() const {
    return DrawHopPlace(object().Position(), objectSize, [this] { return random::Float(moveDist); });
}

// Touching the edge fails, and the menu button is not considered.
bool MoveItemByScreen::IsCheckPos(Vec2 pos) const { return MarginInView(Rect::Around(pos, objectSize)) > 0; }

}  // namespace zimblora
