/*
 * Moves the saucer and the rocket by chained tweens, where each tween names the method to call at
 * its end; the names must also stand in HEARS. A saucer goes from MoveToAlien through the lift and
 * MoveAway back to the pool, while the rocket goes round between RocketStart and Fly. Both start
 * from SidePoint, just beyond a side of the view.
 */
#include "scenes/hidden/level103_alien/spacecraft.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/util/useful_features.h"
#include "scenes/hidden/level103_alien/level103.h"

namespace zimblora {
namespace {

constexpr float kSaucerSpeed = 300;
constexpr float kHoverGap = 25;
constexpr float kJustInFront = -0.0001f;
constexpr float kLiftSpeed = 50;
constexpr float kLiftDelay = 0.25f;
constexpr float kRocketSpeed = 100;
constexpr Vec2 kRocketPause{3, 5};

}  // namespace

Vec3 SidePoint(int side, Vec2 size, float depth) {
    return SidePositionGeneration::GetRndSidePos(static_cast<SidePositionGeneration::SIDE_POSITION>(side),
                                                 size, depth);
}

void Level103_Ufo::OnBegin() {
    SpriteTexturesController::ChangeTexturesAllChild(object());
    object().SetParent(&LetterPicture());
}

void Level103_Ufo::MoveToAlien(Vec3 start, Level103_Microbe& microbe) {
    beginPos = start;
    script_Microbe = microbe;
    object().SetPosition(start);
    const float halfHeight = Size().y / 2;
    // Both half heights and the gap are added to the microbe's centre. For a microbe at y 100 that
    // is 60 high and a saucer 80 high, this gives 100 + 40 + 30 + 25 = 195.
    const float hover = microbe.object().Y() + halfHeight + microbe.selfSprite->Size().y / 2 + kHoverGap;
    // The limit keeps the saucer's upper edge inside the view: with the top at 200, the 195 above
    // becomes 160.
    Move(0, {microbe.object().X(), std::min(hover, View().top() - halfHeight)}, "OnMoveToAlienComplete");
}

void Level103_Ufo::Move(float delay, Vec2 position, const char* onComplete) {
    tween::MoveTo(object(), {.x = position.x,
                             .y = position.y,
                             .speed = kSaucerSpeed,
                             .delay = delay,
                             .ease = Ease::easeInOutSine,
                             .onComplete = onComplete});
}

void Level103_Ufo::OnMoveToAlienComplete() {
    SceneObject& microbe = script_Microbe->object();
    // As a child, the microbe is carried along when the saucer leaves.
    microbe.SetParent(&object());
    microbe.SetZ(object().Z() + kJustInFront);
    // The tween runs on the microbe but MoveAway belongs to the saucer, hence the explicit
    // listener.
    tween::MoveTo(microbe, {.x = object().X(),
                            .y = object().Y(),
                            .speed = kLiftSpeed,
                            .delay = kLiftDelay,
                            .onComplete = "MoveAway",
                            .listener = object()});
}

void Level103_Ufo::MoveAway() {
    Audio().PlaySoundEffect(SOUND_TYPE::ITEM_MOVE);
    // The two signs are drawn separately, so a saucer that came from (500, 200) may leave for
    // (-500, 200), (500, -200), (-500, -200) or back to where it started.
    Move(0, Vec2(beginPos) * Vec2{UsefulFeatures::GetSign(), UsefulFeatures::GetSign()},
         "OnMoveAwayComplete");
}

void Level103_Ufo::OnMoveAwayComplete() {
    // The microbe goes first: it is still a child of the saucer, and would otherwise turn up again
    // on the saucer's next trip.
    script_Microbe->object().Destroy();
    ReturnToPool();
}

void Level103_Rocket::RocketStart() {
    const int side = AnySide();
    const Vec3 start = GenerateStartPoint(side);
    Fly(start, GenerateEndPoint(start, side));
}

void Level103_Rocket::Fly(Vec3 start, Vec3 end) {
    // A heading of 90 is straight up, which needs no turn.
    object().SetAngle(Heading(end - start) - 90);  // it is drawn nose up, and may go straight up or down
    object().SetPosition(start);
    tween::MoveTo(object(), {.x = end.x,
                             .y = end.y,
                             .speed = kRocketSpeed,
                             .delay = random::Float(kRocketPause),
                             .ease = Ease::linear,
                             .onComplete = "RocketStart"});
}

// A narrow phone may have no point that far away; the rocket then takes the longest course drawn.
Vec3 Level103_Rocket::GenerateEndPoint(Vec3 start, int startSide) const {
    const auto draw = [&] {
        return GenerateStartPoint(
            UsefulFeatures::GenerateRndId(0, SidePositionGeneration::kSides, startSide));
    };
    return DrawUntil(
        draw, [&](Vec3 end) { return Distance(start, end); }, MIN_DIST);
}

}  // namespace zimblora
