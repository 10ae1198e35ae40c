/*
 * Drops an object at a speed that sets the duration from the distance, optionally tumbling, and
 * reports the start and the end through its events.
 */
#include "mechanics/motion/fall_down_object.h"

#include "framework/util/useful_features.h"

namespace zimblora {

FallDownObject& FallDownObject::Of(SceneObject& object) {
    auto* existing = object.Get<FallDownObject>();
    return existing ? *existing : object.Add<FallDownObject>();
}

FallDownObject& FallDownObject::Tossed() {
    moveEaseType = Ease::easeInQuad;
    // This is the average over the fall, as the ease changes only how the time is spread.
    speed = 600;
    return *this;
}

void FallDownObject::FallDown(Vec2 size) {
    // A whole height below the edge hides the thing wherever its pivot lies within it.
    FallDown(Vec3(object().X(), View().bottom() - size.y, object().Z()));
}

void FallDownObject::FallDown(Vec3 falligPos) {
    const float time = glm::distance(object().Position(), falligPos) / speed;
    tween::MoveTo(object(), {.x = falligPos.x,
                             .y = falligPos.y,
                             .time = time,
                             .ease = moveEaseType,
                             .onStart = "OnFallDownStart",
                             .onComplete = "OnFallDownComplete"});
    // The tumble stops a tenth of a second before the fall does: 1500 units at 750 take 2 seconds,
    // and the turn takes 1.9.
    if (isRotate)
        tween::RotateTo(object(), {.z = random::Whole(-180, 180), .time = time - 0.1f, .ease = Ease::linear});
}

}  // namespace zimblora
