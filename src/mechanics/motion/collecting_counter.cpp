/*
 * Flies a thing to the counter while it shrinks to nothing, and raises the count only when it
 * lands.
 */
#include "mechanics/motion/collecting_counter.h"

namespace zimblora {
namespace {

constexpr float kFlightSpeed = 500;

}  // namespace

void CollectingCounter::IncreaseCount(SceneObject& counted) {
    const Vec2 target = Target();
    // The speed is fixed, so 250 units take half a second. The target is read once, and a counter
    // that moves meanwhile is not followed.
    const float time = Distance(counted.Position(), target) / kFlightSpeed;
    // The steep ease keeps the thing near its full size for most of the flight.
    tween::ScaleTo(counted, {.x = 0, .y = 0, .time = time, .ease = Ease::easeInQuart});
    tween::MoveTo(counted, {.x = target.x,
                            .y = target.y,
                            .time = time,
                            .ease = Ease::linear,
                            .onComplete = "IncreaseCountComplete",
                            .listener = object(),
                            .argument = counted});
}

void CollectingCounter::IncreaseCountComplete(SceneObject& counted) {
    counted.Destroy();
    IncreaseCount();
}

}  // namespace zimblora
