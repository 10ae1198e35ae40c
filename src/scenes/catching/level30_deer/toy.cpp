/*
 * Plays out a tap according to the kind of toy. A bell flips to and fro, a ball swings from its
 * loop, and candy is handed to the base class. isCanUse locks a toy while it plays: SetCanUse
 * opens it again, called by a timer for the bell and by the last tween for the ball. Nothing here
 * unlocks candy.
 */
#include "scenes/catching/level30_deer/toy.h"

#include "framework/audio/audio_controller.h"
#include "framework/util/text.h"

namespace zimblora {
namespace {

constexpr int kBallPictures = 6;
constexpr int kCandyPictures = 3;
constexpr float kRingTime = 1.5f;
constexpr float kFlipInterval = 0.1f;
constexpr float kSwing = 15;  // degrees to each side

}  // namespace

void Level30_Toy::OnBegin() {
    CatchingAnimalItem::OnBegin();
    SetImg();
}

void Level30_Toy::SetImg() {
    switch (selfType) {
        case TOY_TYPE::bell: return selfSprite->SetImage("bell");
        case TOY_TYPE::ball: return selfSprite->SetImage(AnyVariant("ball_", kBallPictures));
        case TOY_TYPE::candy: return selfSprite->SetImage(AnyVariant("candy_", kCandyPictures));
        case TOY_TYPE::none: return selfSprite->SetImage("");
    }
}

void Level30_Toy::OnTouch() {
    // Clears the flag and tests its old value in one step, so taps during the play are ignored.
    if (!std::exchange(isCanUse, false)) return;
    switch (selfType) {
        case TOY_TYPE::bell: return UseBell();
        case TOY_TYPE::ball: return UseBall();
        case TOY_TYPE::candy: return CatchingAnimalItem::OnTouch();
        case TOY_TYPE::none: return;
    }
}

void Level30_Toy::OnTouchAudioEffect() { Audio().PlaySoundEffect(SOUND_TYPE::BELL); }

void Level30_Toy::UseBell() {
    Invoke("FlipBell", 0);
    Invoke("SetCanUse", kRingTime);
    Audio().PlaySoundEffect(SOUND_TYPE::BELL_MZ);
}

void Level30_Toy::FlipBell() {
    selfSprite->scale.x *= -1;
    // It renews itself until SetCanUse cancels it: about 15 flips in the 1.5 seconds of ringing.
    Invoke("FlipBell", kFlipInterval);
}

void Level30_Toy::UseBall() {
    OnTouchAudioEffect();
    // The resting angle is read once, before any swing starts, and shifts all three. At rest 10
    // the ball goes to 25, then to -5, then back to 10. The delays chain the tweens: 0 to 0.1, 0.1
    // to 0.3 and 0.3 to 0.9 seconds.
    const auto swing = [this, rest = object().Angle()](TweenOptions options) {
        options.from += rest;
        options.to += rest;
        options.onUpdate = "OnUpdateRotation";
        tween::ValueTo(object(), options);
    };
    swing({.from = 0, .to = kSwing, .time = 0.1f, .ease = Ease::easeInOutSine});
    swing({.from = kSwing, .to = -kSwing, .time = 0.2f, .delay = 0.1f, .ease = Ease::easeInOutSine});
    swing({.from = -kSwing,
           .to = 0,
           .time = 0.6f,
           .delay = 0.3f,
           .ease = Ease::easeOutElastic,
           .onComplete = "SetCanUse"});
}

void Level30_Toy::OnUpdateRotation(float angle) {
    // Turning the object also carries the loop away. Its place is noted first, and the object is
    // then moved back by the difference, so the loop stays still and the ball swings below it.
    const Vec3 pivot = rotationPointGO->Position();
    object().SetAngle(angle);
    object().SetPosition(object().Position() + pivot - rotationPointGO->Position());
}

void Level30_Toy::SetCanUse() {
    CancelInvoke("FlipBell");
    isCanUse = true;
}

}  // namespace zimblora
