/*
 * Chooses the words for a full catch of the hen, and sets each leaf falling and rocking at once
 * with random size, picture and speed.
 */
#include "scenes/catching/level13_fox/level13.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/motion/object_rotation.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kLeafPictures = 2;
constexpr Vec2 kLeafScale{0.3f, 0.5f};
constexpr Vec2 kLeafSwayTime{5, 7};

}  // namespace

void Level13_ChickenController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_SHE, CATCH_HIM, CATCH_CHIKEN}});
}

void Level13_SmallLeaf::StartMove() {
    selfSprite->scale = Vec2(random::Float(kLeafScale));
    // The picture comes before the fall because the target depends on its size: a leaf 20 high
    // goes to 100 below the bottom edge, well out of sight.
    selfSprite->SetImage(AnyVariant("leaf_", kLeafPictures));
    tween::MoveTo(object(), {.y = View().bottom() - 5 * selfSprite->Size().y,
                             .speed = random::Whole(30, 40),
                             .ease = Ease::linear,
                             .onComplete = "OnMoveComplete"});

    const float tilt = random::Whole(25, 45) * UsefulFeatures::GetSign();
    Sway(object(), tilt, random::Float(kLeafSwayTime));
}

}  // namespace zimblora
