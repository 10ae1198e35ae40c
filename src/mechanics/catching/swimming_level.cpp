/*
 * Leaves a released fish where the finger let go while it can still be gripped there, and
 * otherwise passes the stop on to the base class.
 */
#include "mechanics/catching/swimming_level.h"

#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr float kFingerWidth = 40;

bool IsWithinReach(const Rect& fish) {
    // The nearest spot to the fish's centre that a finger can reach. A centre 30 outside the left
    // edge gives a grip 40 inside it, so the fish must extend 70 to contain it.
    const Vec2 grip = glm::clamp(fish.center(), View().min + kFingerWidth, View().max() - kFingerWidth);
    const Rect menu = Level().BtnMainMenu()->ButtonMesh().Bounds();
    return fish.Contains(grip) && (grip.x > menu.right() || grip.y < menu.bottom());
}

}  // namespace

void SwimmingLevel::OnMovingObjectStop(WatchTouchableObjects& record) {
    record.selfObj->SetPosition(record.PointTouchUp());
    record.selfComponent.As<SwimmingAnimal>()->PlayStaticAnim();
    if (!IsWithinReach(record.Bounds())) LevelGeneralCatching::OnMovingObjectStop(record);
}

}  // namespace zimblora
