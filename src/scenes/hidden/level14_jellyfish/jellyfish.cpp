/*
 * Swims the jellyfish by swinging its tentacles and timing its steps. The controller calls the
 * tentacles on each Move: MoveFast speeds a swing up, and a delayed MoveNormal calms it once the
 * moves stop. A tentacle's swing has no end of its own, as Rotation and RotationComplete call each
 * other.
 */
#include "scenes/hidden/level14_jellyfish/jellyfish.h"

#include "framework/audio/audio_controller.h"
#include "framework/util/text.h"

namespace zimblora {
namespace {

constexpr float kPause = 0.25f;  // seconds without a move that end a drag
constexpr Vec2 kFastWidening{1.25f, 1.5f};
constexpr float kCalmingFrom = 15;  // times the lazy speed

}  // namespace

// Angles are local, so that a swing goes on undisturbed when the jellyfish turns round.
void Level14_JellyfishTentacles::OnBegin() {
    tentaclesStartAngle = object().LocalAngle();
    const float amplitude = random::Float(angleRotation);
    curSpeed = random::Float(speedRange);
    curAngleSpace = {-amplitude, amplitude};
    curDirection = random::Percent() >= 50 ? 1 : 0;
    // The tentacle starts at the end opposite its target: with amplitude 5 and direction 1, it is
    // set to -5 and swings to +5.
    object().SetLocalAngle(tentaclesStartAngle + curAngleSpace[1 - curDirection]);
    Rotation();
}

// It replaces the swing in progress, but lets the tentacle go on calming down.
void Level14_JellyfishTentacles::Rotation() {
    tween::RotateTo(object(), {.z = tentaclesStartAngle + curAngleSpace[curDirection] * angleKoef,
                               .speed = curSpeed * speedKoef,
                               .ease = Ease::easeInOutSine,
                               .local = true,
                               .onComplete = "RotationComplete"});
}

void Level14_JellyfishTentacles::RotationComplete() {
    curDirection = 1 - curDirection;
    Rotation();
}

void Level14_JellyfishTentacles::MoveFast() {
    // Move calls this again and again during a drag, and only the first call may draw new factors
    // and restart the swing.
    if (std::exchange(isMoveFast, true)) return;
    speedKoef = random::Whole(20, 30);
    angleKoef = random::Float(kFastWidening);
    // A calming tween left running would overwrite the new speedKoef through ValueUpdate.
    tween::Stop(object());
    Rotation();
}

void Level14_JellyfishTentacles::MoveNormal() {
    if (!std::exchange(isMoveFast, false)) return;
    // Rotation reads both factors when a swing starts, so the swing in progress keeps its pace and
    // the calming shows from the next one.
    tween::ValueTo(object(), {.from = kCalmingFrom, .to = 1, .time = 1, .onUpdate = "ValueUpdate"});
    angleKoef = 1;
}

void Level14_JellyfishController::OnCreate() {
    AnimalsAnimationGeneral::OnCreate();
    StopMove();
    for (int number = 1; auto& tentacle : tentaclesArr)
        tentacle = selfAnim->Bone(Numbered("Tentacle_0", number++))->Add<Level14_JellyfishTentacles>();
}

bool Level14_JellyfishController::Move() {
    GenerateStep();
    for (const auto& tentacle : tentaclesArr) {
        tentacle->MoveFast();
        tentacle->MoveNormal(kPause);
    }
    return true;
}

void Level14_JellyfishController::GenerateStep() {
    Reinvoke("StopMove", kPause);
    stepTime -= engine().clock.deltaTime;
    if (stepTime > 0) return;
    // The first step comes after 0.25 seconds of dragging, because StopMove sets half an interval,
    // and later ones every 0.5 seconds.
    stepTime = stepTimeInterval;
    GenerateStep(isLeftStep ? pointLegLArr : pointLegRArr);
    isLeftStep = !isLeftStep;
    Audio().PlaySoundEffect(SOUND_TYPE::FISH);
}

}  // namespace zimblora
