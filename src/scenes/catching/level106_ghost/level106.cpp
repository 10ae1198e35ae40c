/*
 * Rocks and bobs a ship, and has a lamp's jump show the skeleton. The bob is a loop of tweens:
 * MoveDown and MoveUp each name the other as the handler to run on completion.
 */
#include "scenes/catching/level106_ghost/level106.h"

#include "framework/util/useful_features.h"
#include "mechanics/motion/object_rotation.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr Vec2 kShipTilt{1.5f, 3};  // degrees
constexpr Vec2 kShipBob{5, 10};

}  // namespace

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
    const float tilt = side * random::Float(kShipTilt);
    yPos = random::Float(kShipBob);
    time = random::Whole(5, 7);
    Sway(object(), tilt, time);
    MoveDown();
}

// Each leg takes half of time, so with time 6 the ship goes down in 3 seconds and back up in 3.
void Level106_Ship::Bob(float by, const char* onComplete) {
    tween::MoveBy(object(),
                  {.y = by, .time = time / 2, .ease = Ease::easeInOutSine, .onComplete = onComplete});
}

}  // namespace zimblora
