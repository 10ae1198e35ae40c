/*
 * Scales finds in and out with tweens that call their handlers by name, and gives the animals
 * among them a tongue timer, a facing and a way to leave. By default the end of a scaling raises
 * the matching event, which is how the owner learns of it. The sign of originalScale carries the
 * mirroring, so an animal has to be turned before it is shown. A tap cancels the timer and sends
 * the animal out of the view, where OnMoveComplete destroys it.
 */
#include "mechanics/hidden/falling_hiden_object.h"

#include "framework/audio/audio_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "mechanics/motion/move_random_traectory.h"

namespace zimblora {
namespace {

constexpr float kFlightLift = 4;  // towards the camera, over the main animal

}  // namespace

using DIRECTION = AnimalsAnimationGeneral::DIRECTION;

void FallingHidenObject::OnCreate() { SpriteTexturesController::ChangeTexturesAllChild(object()); }

void FallingHidenObject::Show(Vec3 pos, float time) {
    object().SetPosition(pos);
    const float size = std::abs(originalScale);
    // Only x keeps the sign: an originalScale of -0.5 gives x -0.5 with y and z 0.5, which mirrors
    // the find without turning it upside down.
    tween::ScaleTo(object(), {.x = originalScale,
                              .y = size,
                              .z = size,
                              .time = time,
                              .ease = Ease::easeOutBack,
                              .onStart = "OnShowStart",
                              .onComplete = "OnShowComplete"});
}

void FallingHidenObject::ShowTutorial(Vec3 pos, float time, float delay) {
    object().SetPosition(pos);
    // There is no onStart here, so a peek skips OnShowStart, yet it still ends in OnShowComplete
    // like a real find.
    tween::ScaleTo(object(), {.x = originalScale,
                              .y = std::abs(originalScale),
                              .time = time,
                              .delay = delay,
                              .ease = Ease::easeOutExpo,
                              .onComplete = "OnShowComplete"});
}

void FallingHidenObject::Hide(float time, float delay) {
    tween::ScaleTo(object(), {.x = 0,
                              .y = 0,
                              .time = time,
                              .delay = delay,
                              .ease = Ease::easeInExpo,
                              .onComplete = "OnHideComplete"});
}

void FallingHidenObject::AwaitTap(SceneObject& touched) {
    // The hit test follows the touched object, which may differ from the one that holds this
    // component.
    const bool isAnimated = touched.Get<BoneAnimation>() != nullptr;
    DragService().AddWatchObject(
        touched, {.component = this,
                  .kind = isAnimated ? touchType::touchTestBy_skinnedmesh : touchType::touchTestBy_mesh});
}

void FallingHidenObject::SoundOnTriggers(BoneAnimation& animation, SOUND_TYPE effect) {
    // The trigger's name is ignored, so every user trigger of this animation plays the same
    // effect.
    animation.OnUserTrigger = {this, [effect](const std::string&) { Audio().PlaySoundEffect(effect); }};
}

void FallingHidenObjectDinamic::OnBegin() {
    StartShowTongue();
    // The base OnBegin is not called, so the looks have to be chosen here.
    GenerateRndItem();
}

void FallingHidenObjectDinamic::FaceCenter(float x) {
    // With the centre at 0, an x of 120 asks for left and -120 for right; the centre itself counts
    // as right.
    const DIRECTION wanted = x > View().center().x ? DIRECTION::left : DIRECTION::right;
    // Leaving early when it already faces that way keeps a second call from flipping the scale
    // back.
    if (!script_AnimalsAnimation || script_AnimalsAnimation->curDirection == wanted) return;
    script_AnimalsAnimation->curDirection = wanted;
    script_AnimalsAnimation->isChangeDirection = false;
    originalScale = -originalScale;
}

void FallingHidenObjectDinamic::ShowTongue() {
    // Without an animation it returns before booking the next call, so the timer ends at its first
    // tick.
    if (!script_AnimalsAnimation) return;
    script_AnimalsAnimation->ShowTongue();
    script_AnimalsAnimation->HideTongue(1);
    StartShowTongue();
}

void FallingHidenObjectDinamic::OnTap() {
    StopShowTongue();
    MoveAway();
}

void FallingHidenObjectDinamic::MoveAway() {
    // Needs script_AnimalsAnimation, so a find without one has to override OnTap or MoveAway. The
    // target lies a full width past the edge: with the left edge at -500 and a width of 120, it
    // runs to -620.
    const float width = script_AnimalsAnimation->selfAnim->Bounds().size.x;
    const bool isLeft = script_AnimalsAnimation->curDirection == DIRECTION::left;
    tween::MoveTo(object(), {.x = isLeft ? View().left() - width : View().right() + width,
                             .speed = speed,
                             .ease = Ease::linear,
                             .onUpdate = "OnMoveUpdate",
                             .onComplete = "OnMoveComplete"});
}

void FallingHidenObjectDinamic::TakeWing(float flightSpeed, float headAngle) {
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    object().SetZ(object().Z() - kFlightLift);
    auto& flight = object().Add<MoveRandomTraectory>();
    // Speed and head angle are set before StartMove, so that the flight begins with them.
    flight.speed = flightSpeed;
    flight.angleError = headAngle;
    flight.StartMove();
}

}  // namespace zimblora
