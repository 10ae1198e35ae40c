/*
 * Keeps each feather in an endless cycle: it spins as it flies to its place, sinks while it rocks,
 * and is then blown to a new spot. The end of one tween starts the next stage by the name of its
 * callback. A tap skips straight to the gust.
 */
#include "scenes/catching/level20_tiger/level20.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kFeathers = 5;
constexpr float kSpin = 720;
constexpr float kShortestSpinTime = 1;
constexpr float kShortestFall = 200;
constexpr Vec2 kFallSpeed{70, 100};
constexpr float kSwingTime = 2;
constexpr float kGustSpeed = 200;

}  // namespace

CatchingAnimalItem* Level20_EmuController::DropItem() {
    CatchingAnimalItem* feather = CatchingLittleAnimal::DropItem();
    if (feather) feather->selfSprite->SetImage(AnyVariant("feather_", kFeathers));
    return feather;
}

void Level20_EmuController::VoiceFullCatchPlay() { Say({.sentence = {VOICE_TYPE::CATCH_HE}}); }

void Level20_FeatherItem::SetStartPosition() {
    StartRotation();
    CatchingAnimalItem::SetStartPosition();
}

void Level20_FeatherItem::StartRotation() {
    const float tilt = random::Whole(45, 60);
    rotationAngle = random::Percent() <= 50 ? -tilt : tilt;
    // Whole turns leave only the tilt to be seen: 720 + 50 ends at 770, which looks like 50.
    tween::RotateTo(object(), {.z = (random::Percent() > 50 ? kSpin : -kSpin) + rotationAngle,
                               .time = std::max(dropTime, kShortestSpinTime),
                               .ease = Ease::easeOutSine,
                               .onComplete = "OnStartRotationComplete"});
}

void Level20_FeatherItem::StartFalling() {
    const float height = object().Y() + View().top();
    // The height is measured from the lower edge of a view centred on 0. Close to that edge the
    // fall is a fixed 200, which also keeps the random range from turning upside down.
    const float fall = height < kShortestFall ? kShortestFall : random::Float(kShortestFall, height);
    tween::Stop(object());
    tween::MoveTo(object(), {.y = object().Y() - fall,
                             .speed = random::Float(kFallSpeed),
                             .ease = Ease::linear,
                             .onComplete = "OnFallingComplete"});
    // Twice the tilt takes it to the mirrored lean: from 50 to -50, and back.
    tween::RotateTo(object(), {.z = object().Angle() - 2 * rotationAngle,
                               .time = kSwingTime,
                               .ease = Ease::easeInOutSine,
                               .loop = Loop::pingPong});
}

void Level20_FeatherItem::OnFallingComplete() {
    tween::Stop(object());
    const Rect view = View();
    const Vec2 target{random::Float(view.left(), view.right()),
                      random::Float(view.center().y - view.size.y / 4, view.top())};
    // The new flight is relative to where the feather is now, and its time follows from its
    // length: (300, 400) is 500 long and takes 2.5 seconds. Both are set before SetStartPosition,
    // whose spin reads dropTime.
    dropDistance = target - Vec2(object().Position());
    dropTime = glm::length(dropDistance) / kGustSpeed;
    dropEaseTypeX = dropEaseTypeY = Ease::easeInOutSine;
    SetStartPosition();
}

void Level20_FeatherItem::OnTouch() {
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    OnFallingComplete();
}

}  // namespace zimblora
