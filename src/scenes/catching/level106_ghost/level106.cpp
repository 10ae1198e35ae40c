#include "scenes/catching/level106_ghost/level106.h"

#include "framework/util/useful_features.h"
#include "mechanics/remarks.h"

namespace zimblora {

void Level106_LampController::Jump() {
    skeletonAnim->Show();
    CatchingLittleAnimal::Jump();
}

void Level106_LampController::VoiceCatchPlay() {
    using enum VOICE_TYPE;
    SayIfQuiet({.sentence = {CATCH_HIM, CATCH_LAMP}});
}

void Level106_Ship::OnBegin() {
    const float side = UsefulFeatures::GetSign();
    const float tilt = side * random::Float(1.5f, 3);
    yPos = random::Float(5, 10);
    time = random::Whole(5, 7);
    object().SetLocalAngle(tilt);
    tween::RotateTo(object(),
                    {.z = -tilt, .time = time, .ease = Ease::easeInOutSine, .loop = Loop::pingPong});
    MoveDown();
}

void Level106_Ship::Bob(float by, const char* onComplete) {
    tween::MoveBy(object(),
                  {.y = by, .time = time / 2, .ease = Ease::easeInOutSine, .onComplete = onComplete});
}

}  // namespace zimblora
