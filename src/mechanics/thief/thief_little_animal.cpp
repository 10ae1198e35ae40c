/*
 * Walks a thief to the food and back with tweens that call its methods by name. Its collider is
 * switched on only when it arrives, so it cannot take food on the way, and off again once it has
 * the food or turns back.
 */
#include "mechanics/thief/thief_little_animal.h"

#include "framework/images/smooth_movies_controller.h"
#include "mechanics/thief/thief_item.h"

namespace zimblora {
namespace {

constexpr float kShortestWalk = 0.5f;  // seconds

}  // namespace

void ThiefLittleAnimal::SetItem(ThiefItem& food) {
    item = food;
    SetReaching(false);
}

void ThiefLittleAnimal::MoveTo(Vec3 pos) {
    // Kept as the place to walk back to, so MoveTo has to come before MoveFrom.
    startPos = object().Position();
    MoveToPos(pos, moveToDelay, moveToSpeed, moveToEaseType, "OnMoveToComplete");
}

void ThiefLittleAnimal::MoveFrom() {
    // Cuts short a walk still under way, whose completion would switch the collider back on.
    tween::Stop(object());
    SetReaching(false);  // the next food is another thief's
    ShowTongue();
    HideTongue(0.5f);
    MoveToPos(startPos, 1, moveBackSpeed, moveBackEaseType, "OnMoveFromComplete");
}

void ThiefLittleAnimal::MoveToPos(Vec3 pos, float delay, float speed, Ease easetype,
                                  const char* strComplete) {
    // Cuts the walking time down to whole cycles, so that the thief stops at the end of a step. A
    // distance of 650 at 130 is 5 seconds; with a cycle of 1.2 that holds 4 cycles, or 4.8
    // seconds. A walk shorter than one cycle comes to 0 and takes kShortestWalk instead.
    const float cycle = SmoothMoviesController::GetAnimationTime(*selfAnim, "Move");
    const float time =
        std::max(cycle * std::trunc(Distance(object().Position(), pos) / speed / cycle), kShortestWalk);
    tween::MoveTo(object(), {.x = pos.x,
                             .y = pos.y,
                             .time = time,
                             .delay = delay,
                             .ease = easetype,
                             .onStart = "OnMoveStart",
                             .onUpdate = "OnMoveUpdate",
                             .onComplete = strComplete});
}

void ThiefLittleAnimal::OnMoveUpdate() {
    if (!isPlayAnimWhenMove) return;
    // The stolen food alone decides between the two ways of walking.
    if (item) return MoveHappy();
    Move();
}

void ThiefLittleAnimal::OnMoveFromComplete() {
    // Listeners get a reference to this thief and ask it for its food, so they are told before it
    // is destroyed.
    OnThiefLittleAnimalMoveAwayComplete(*this);
    object().Destroy();
}

}  // namespace zimblora
