/*
 * Turns the ball a fixed step on each movement update, counts its jumps and sounds its bounces.
 */
#include "scenes/catching/level8_giraffe/level8.h"

#include "framework/hud/text_counter_controller.h"
#include "framework/images/smooth_movies_controller.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr float kRollStep = 2;  // degrees

}  // namespace

SceneObject& Level8_BallController::BallGO() {
    // Looked up on first use, then kept for the later turns.
    if (!ballGO) ballGO = SmoothMoviesController::GetBone(*selfAnim, "BallImg");
    return *ballGO;
}

void Level8_BallController::RotateBall() {
    // Positive angles turn anticlockwise, so a roll to the right subtracts: 10 degrees become 8.
    // The step is per call, not per second.
    BallGO().SetAngle(BallGO().Angle() + (curDirection == DIRECTION::right ? -kRollStep : kRollStep));
}

bool Level8_BallController::Move() {
    RotateBall();
    // The base Move is not called, as turning takes the place of its step.
    return true;
}

void Level8_BallController::Jump() {
    CatchingLittleAnimal::Jump();
    TextCounterController::instance->IncreaseCount();
}

void Level8_BallController::OnByPathMoveUpdate(float progress) {
    CatchingLittleAnimal::OnByPathMoveUpdate(progress);
    RotateBall();
}

void Level8_BallController::OnAnimalsUserDelegate(const std::string& tag) {
    CatchingLittleAnimal::OnAnimalsUserDelegate(tag);
    if (tag == "OnBall") Audio().PlaySoundEffect(SOUND_TYPE::BALL);
}

void Level8_BallController::VoiceCatchPlay() {
    using enum VOICE_TYPE;
    SayIfQuiet({.sentence = {CATCH_HE, CATCH_HIM, CATCH_BALL}});
}

}  // namespace zimblora
