#include "mechanics/motion/move_item_by_screen.h"

#include <limits>

#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr Vec2 kTurns{1, 1.5f};

}  // namespace

void MoveItemByScreen::MoveObject(Vec2 size) {
    objectSize = size;
    const Vec2 place = GetNewPos();
    tween::Stop(object());
    tween::MoveTo(object(), {.x = place.x, .y = place.y, .time = time, .ease = Ease::easeInOutSine});
    if (!isRotate) return;
    const float turns = random::Float(kTurns);
    tween::RotateBy(object(),
                    {.z = turns * UsefulFeatures::GetSign(), .time = time, .ease = Ease::easeInOutSine});
}

Vec2 MoveItemByScreen::GetNewPos() const {
    const auto draw = [this] {
        const Vec2 way = UnitVector(90 - random::Whole(0, 360));
        return Vec2(object().Position()) + way * random::Float(moveDist);
    };
    return DrawUntil(
        draw, [this](Vec2 pos) { return MarginAt(pos); }, std::numeric_limits<float>::min());
}

float MoveItemByScreen::MarginAt(Vec2 pos) const { return MarginInView(Rect::Around(pos, objectSize)); }

}  // namespace zimblora
