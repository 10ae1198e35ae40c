/*
 * Touches are reported to the game's input in screen coordinates, with one session step after each
 * report, so that no two phases share a frame.
 */
#include "playtest/finger.h"

namespace zimblora {
namespace {

constexpr float kAirSpeed = 2000;
constexpr float kTapTime = 0.08f;

}  // namespace

void Finger::Press(Vec2 point) {
    Lift();
    MoveTo(point, kAirSpeed);
    isDown_ = true;
    Report(Touch::Phase::began);
}

void Finger::Lift() {
    // Clears the flag first; a finger that is already up reports nothing and takes no time.
    if (std::exchange(isDown_, false)) Report(Touch::Phase::ended);
}

void Finger::Tap(Vec2 point) {
    Press(point);
    session_.Wait(kTapTime);
    Lift();
}

bool Finger::MoveTowards(Vec2 point, float speed) {
    const float reach = speed * session_.FrameTime();
    const bool arrives = Distance(position_, point) <= reach;
    // A point already reached takes the first branch, so normalize does not meet a zero vector.
    position_ = arrives ? point : position_ + glm::normalize(point - position_) * reach;
    isDown_ ? Report(Touch::Phase::held) : session_.Step();
    return arrives;
}

void Finger::MoveTo(Vec2 point, float speed) {
    while (!session_.IsStopped() && !MoveTowards(point, speed)) {
    }
}

void Finger::Report(Touch::Phase phase) {
    engine().input.Report({id_, engine().camera.WorldToScreen(position_), phase});
    session_.Step();
}

}  // namespace zimblora
