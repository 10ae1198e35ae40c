/*
 * Gives the beach toys and the surf their movements. A tap starts an animation or a tween, and a
 * named message carries on from there: the ball and the slipper end with OnMoveComplete, while the
 * wheel stays and waits for another tap. The surf needs no tap and goes round by itself, from
 * SwimDelay through Swim and MoveBack to SwimDelay again.
 */
#include "scenes/hidden/level25_turtle/level25.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/feeding.h"

namespace zimblora {
namespace {

constexpr float kBallSpeed = 100;
constexpr Vec2 kWheelTurns{0.2f, 0.4f};
constexpr Vec2 kWheelTime{2, 5};
constexpr Vec2 kSurfPause{5, 8};
constexpr Vec2 kSurfReach{15, 25};
constexpr float kSurfSpeed = 10;

}  // namespace

void Level25_SeaStar::GenerateRnd() { selfSprite->SetImage(AnyVariant("star_", 3)); }

void Level25_Ball::OnTap() {
    const bool isLeft = random::Percent() <= 50;
    const float width = selfAnim->Bounds().size.x;
    if (isLeft) object().Mirror();  // so that it spins the way it rolls
    // The target lies a full width past the edge, so that the ball is out of view when
    // OnMoveComplete arrives.
    tween::MoveTo(object(), {.x = isLeft ? View().left() - width : View().right() + width,
                             .speed = kBallSpeed,
                             .ease = Ease::linear,
                             .onComplete = "OnMoveComplete"});
    SoundOnTriggers(*selfAnim, SOUND_TYPE::BALL);
    // "Play" runs once, and its length is the delay after which Loop takes over for the rest of
    // the way.
    Invoke("Loop", SmoothMoviesController::PlayAnimation(*selfAnim, "Play"));
}

void Level25_Crab::GenerateRndItem() {
    HiddenCrab::GenerateRndItem();
    SoundOnTriggers(*selfAnim, SOUND_TYPE::STEP_3);
}

void Level25_Slipper::OnTap() {
    SoundOnTriggers(*selfAnim, SOUND_TYPE::STEP_1);
    // The slipper has no tween, so the length of its animation decides when it is done.
    Invoke("OnMoveComplete", SmoothMoviesController::PlayAnimation(*selfAnim, "Play"));
}

void Level25_Whell::OnTap() {
    // Ends a spin that is still under way, so that two tweens do not turn the wheel at once.
    tween::Stop(object());
    Audio().PlaySoundEffect(SOUND_TYPE::ITEM_MOVE);
    AwaitTap();
    const float turns = random::Float(kWheelTurns);
    tween::RotateBy(object(), {.z = -turns * UsefulFeatures::GetSign(),
                               .time = random::Float(kWheelTime),
                               .ease = Ease::easeOutElastic});
}

void Level25_Coconut::OnTap() {
    FeedMainAnimal(object());
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
}

void Level25_Sea::OnBegin() {
    // MoveBack returns to this place, so the random reaches do not add up from wave to wave.
    startPos = object().Position();
    SwimDelay();
}

void Level25_Sea::SwimDelay() { Invoke("Swim", random::Float(kSurfPause)); }

void Level25_Sea::MoveStart() {
    // Draws of 20 and 18 send the surf to startPos + (20, -18), about 27 units away, which takes
    // 2.7 seconds at a speed of 10.
    DriftTo(startPos + Vec2{random::Float(kSurfReach), -random::Float(kSurfReach)}, "MoveBack");
}

void Level25_Sea::DriftTo(Vec2 place, const char* onComplete) {
    tween::MoveTo(object(), {.x = place.x,
                             .y = place.y,
                             .speed = kSurfSpeed,
                             .ease = Ease::easeInOutSine,
                             .onComplete = onComplete});
}

}  // namespace zimblora
