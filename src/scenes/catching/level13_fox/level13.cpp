#include "scenes/catching/level13_fox/level13.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/remarks.h"

namespace zimblora {

void Level13_ChickenController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_SHE, CATCH_HIM, CATCH_CHIKEN}});
}

void Level13_SmallLeaf::StartMove() {
    selfSprite->scale = Vec2(random::Float(0.3f, 0.5f));
    selfSprite->SetImage(AnyVariant("leaf_", 2));
    tween::MoveTo(object(), {.y = View().bottom() - 5 * selfSprite->Size().y,
                             .speed = random::Whole(30, 40),
                             .ease = Ease::linear,
                             .onComplete = "OnMoveComplete"});

    const float tilt = random::Whole(25, 45) * UsefulFeatures::GetSign();
    object().SetAngle(tilt);
    tween::RotateTo(
        object(),
        {.z = -tilt, .time = random::Float(5, 7), .ease = Ease::easeInOutSine, .loop = Loop::pingPong});
}

}  // namespace zimblora
