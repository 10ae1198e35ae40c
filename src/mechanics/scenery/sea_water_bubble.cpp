/*
 * Raises a bubble in a straight line while its width and height swell and shrink in turn.
 * StartMove without arguments picks a target above the view and a random speed, then hands over to
 * the longer form, which sea footprints call directly. The size is set on the sprite and the
 * wobble on the object, so neither overwrites the other.
 */
#include "mechanics/scenery/sea_water_bubble.h"

#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr std::array kSizes{0.4f, 0.6f, 0.8f};  // small, middle and big; any other kind is full size
constexpr int kKinds = 5;
constexpr Vec2 kWobbleTime{1.15f, 2};

}  // namespace

void SeaWaterBubble::StartMove() {
    // By its full size: the sprite may still be as small as its last rise left it.
    selfSprite->scale = startScale;
    // Half the bubble's height above the top edge is where its lower edge has just left the view.
    const Vec3 aboveView{object().X(), View().top() + selfSprite->Size().y / 2, object().Z()};
    const float speed = random::Whole(30, 40);
    // Kinds from 3 up have no entry in kSizes and give a full-size bubble.
    StartMove(aboveView, speed, random::Int(0, kKinds), "OnMoveComplete");
}

void SeaWaterBubble::StartMove(Vec3 moveTo, float speed, int scaleType, const std::string& strComplete) {
    RndScaleAnim();
    RndScaleSize(scaleType);
    tween::MoveTo(object(), {.x = moveTo.x,
                             .y = moveTo.y,
                             .z = moveTo.z,
                             .speed = speed,
                             .ease = Ease::linear,
                             .onComplete = strComplete});
}

void SeaWaterBubble::RndScaleSize(int scaleType) {
    // Tests both ends before kSizes is indexed, so a negative kind is full size too.
    const bool isReduced = scaleType >= 0 && scaleType < std::ssize(kSizes);
    selfScaleType = isReduced ? static_cast<SCALE_TYPE>(scaleType) : SCALE_TYPE::normal;
    selfSprite->scale = startScale * (isReduced ? kSizes[scaleType] : 1);
}

void SeaWaterBubble::RndScaleAnim() {
    // Has to be drawn before the first Scale call, which reads it. Both axes use the same time and
    // so stay in step.
    time = random::Float(kWobbleTime);
    // One axis shrinks while the other grows, and chance picks which. Each half ends by calling
    // its opposite by name, so the wobble goes on until the object's tweens are stopped.
    if (random::Percent() <= 50) {
        ScaleYDown();
        ScaleXUp();
    } else {
        ScaleXDown();
        ScaleYUp();
    }
}

void SeaWaterBubble::Scale(float from, float to, Ease ease, const char* onUpdate, const char* onComplete) {
    tween::ValueTo(
        object(),
        {.from = from, .to = to, .time = time, .ease = ease, .onUpdate = onUpdate, .onComplete = onComplete});
}

}  // namespace zimblora
