/*
 * Sets leaves and snowflakes in motion. Falling ones drop below the view and end with
 * OnMoveComplete, while a floating leaf drifts around its starting place, each drift starting the
 * next.
 */
#include "mechanics/scenery/leaves_and_snow.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr Vec2 kLeafTurnTime{15, 30};
constexpr Vec2 kDriftPause{1, 3};
constexpr Vec2 kDriftSpeed{2, 4};

void FallOutOfView(ParticlesItem& item) {
    // Only y is given, so the fall is straight down. With the bottom at -300 and a height of 40 it
    // ends at -320.
    tween::MoveTo(item.object(), {.y = View().bottom() - item.selfSprite->Size().y / 2,
                                  .speed = random::Whole(30, 40),
                                  .ease = Ease::linear,
                                  .onComplete = "OnMoveComplete"});
}

float DriftOffset() {
    const float side = UsefulFeatures::GetSign();
    return side * random::Whole(7, 13);
}

}  // namespace

void SmallLeaf::StartMove() {
    selfSprite->scale = Vec2(random::Float(scaleRange));
    // The image comes before the fall, which reads the sprite's size to find its end.
    selfSprite->SetImage(AnyVariant("leaf_", rndLeaf));
    FallOutOfView(*this);
    // The turn loops with no end of its own; the fall alone reports completion.
    tween::RotateBy(object(), {.z = UsefulFeatures::GetSign(),
                               .time = random::Float(kLeafTurnTime),
                               .ease = Ease::linear,
                               .loop = Loop::loop});
}

void WinterSnowflake::StartMove() { FallOutOfView(*this); }

void FloatingLeaf::OnBegin() {
    startPos = object().Position();
    GenerateMove();
}

void FloatingLeaf::GenerateMove() {
    // Offsets are taken from the fixed start and not from the current place, so they never add up.
    // From x = 100 the leaf heads for about 87 to 93 or 107 to 113.
    tween::MoveTo(object(), {.x = startPos.x + DriftOffset(),
                             .y = startPos.y + DriftOffset(),
                             .speed = random::Float(kDriftSpeed),
                             .delay = random::Float(kDriftPause),
                             .ease = Ease::easeInOutSine,
                             .onComplete = "GenerateMove"});
}

}  // namespace zimblora
