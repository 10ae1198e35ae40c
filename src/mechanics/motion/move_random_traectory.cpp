/*
 * Keeps an object wandering on curves of three points: where it is, a little straight ahead, and a
 * random place in the view. The end of each curve calls GenerateMovingPath, which makes the next,
 * so the loop goes on by itself. Turning is done apart from that, on every frame, from the
 * distance really covered, and the facing it leaves behind sets the direction in which the next
 * curve begins.
 */
#include "mechanics/motion/move_random_traectory.h"

#include "framework/util/useful_features.h"
#include "mechanics/motion/facing.h"

namespace zimblora {
namespace {

constexpr float kRunUp = 75;  // straight ahead, so that one curve flows into the next
constexpr float kShortestLeg = 50;
constexpr float kSharpestTurn = 25;  // degrees
constexpr int kMostDraws = 100;
constexpr float kReach = 1 / 2.1f;  // of the view, to each side

float AngleBetween(Vec2 a, Vec2 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the quotient just past 1, where the arc cosine is not a number, hence the
    // clamp.
    return lengths == 0 ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)));
}

}  // namespace

TweenPath& MoveRandomTraectory::TraectoryPath() {
    if (!traectoryPath) traectoryPath = object().Get<TweenPath>();
    if (!traectoryPath) traectoryPath = object().Add<TweenPath>();
    return *traectoryPath;
}

void MoveRandomTraectory::StartMove() {
    // Without this, the first frame would turn the object along any jump made since it was
    // created.
    prevPosition = object().Position();
    GenerateMovingPath();
}

void MoveRandomTraectory::OnFrame() {
    if (isRotate) FaceMotion(object(), prevPosition, angleError);
}

void MoveRandomTraectory::GenerateMovingPath() {
    const Vec3 here = GeneratePointB();
    const Vec3 ahead = GeneratePointA(here, kRunUp);
    TraectoryPath().nodes = {here, ahead, GeneratePointC(ahead, here)};
    MoveByPath();
}

Vec3 MoveRandomTraectory::GeneratePointA(Vec3 pointB, float distance) const {
    return pointB + Vec3(distance * UnitVector(FacingOf(object(), angleError)), 0);
}

// The angle is taken from the way back, `pointA` to `pointB`: 180 degrees is straight on, and
// below 25 the object would nearly double back. After a hundred refused draws any point is
// accepted, so the search ends.
Vec3 MoveRandomTraectory::GeneratePointC(Vec2 pointA, Vec2 pointB) const {
    for (int draws = 0; draws < kMostDraws; ++draws) {
        const Vec3 point = GetRndPointInScene();
        const Vec2 leg = Vec2(point) - pointA;
        if (glm::length(leg) >= kShortestLeg && AngleBetween(pointB - pointA, leg) >= kSharpestTurn)
            return point;
    }
    return GetRndPointInScene();
}

Vec3 MoveRandomTraectory::GetRndPointInScene() const {
    // In a view 1000 units wide this reaches 476 to each side, just short of the edge at 500.
    const Vec2 reach = View().size * kReach;
    return {View().center() + Vec2{random::Float(-reach.x, reach.x), random::Float(-reach.y, reach.y)},
            object().Z()};
}

void MoveRandomTraectory::MoveByPath() {
    tween::MoveAlong(object(), TraectoryPath(),
                     {.speed = speed,
                      .ease = Ease::linear,
                      .onUpdate = "OnMoveUpdate",
                      .onComplete = "GenerateMovingPath"});
}

}  // namespace zimblora
