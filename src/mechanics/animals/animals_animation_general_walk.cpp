/*
 * Walks a character to its place, turns it the way it goes and leaves footprints. SetPointStartPos
 * must come before SetStartPosition, which tweens to that marker while OnFrame stands aside. On
 * arrival the task is spoken, and its end is announced by a second event. Otherwise OnFrame turns
 * each change of x into a direction for SetDirection, which mirrors the root bone when needed.
 * Footprints are driven separately, by tags that the animation sends.
 */
#include "framework/audio/audio_controller.h"
#include "framework/config/config_main.h"
#include "mechanics/animals/animals_animation_general.h"
#include "mechanics/letters/animals_name_generator.h"

namespace zimblora {

bool AnimalsAnimationGeneral::Move() {
    if (selfAnim->IsPlaying("Move")) return true;
    selfAnim->Play("Move");
    return false;
}

void AnimalsAnimationGeneral::MoveHappy() {
    // Move returns false only when it starts the clip, so a call on every frame smiles once per
    // cycle.
    if (!Move() && selfFaceStatus != FACE_STATUS::sad) Smile();
}

void AnimalsAnimationGeneral::SetPointStartPos(SceneObject& marker) {
    pointStartPos = marker;
    // With scales 0.5 and -0.8 the object is mirrored now; otherwise the scale tween would squeeze
    // it through zero on the way.
    if (Sign(object().Scale().x) == Sign(marker.Scale().x)) return;
    object().Mirror();
    ToggleDirection();
}

void AnimalsAnimationGeneral::SetStartPosition(float time) {
    beginPosition = object().Position();
    beginScale = object().Scale();
    rootBeginScale = RootBone().Scale();
    isMoveToStartPos = true;

    const Vec3 size = pointStartPos->Scale();
    // The previous position is set to the goal in advance, so the first OnFrame after arrival sees
    // no step.
    const Vec3 place = prevPosition = pointStartPos->Position();
    tween::ScaleTo(object(), {.x = size.x, .y = size.y, .z = size.z, .time = time, .ease = Ease::linear});
    tween::MoveTo(object(), {.x = place.x,
                             .y = place.y,
                             .z = place.z,
                             .time = time,
                             .ease = Ease::linear,
                             .onStart = "OnSetStartPositionStart",
                             .onComplete = "OnSetStartPositionCompletePlaySound"});
}

void AnimalsAnimationGeneral::OnSetStartPositionCompletePlaySound() {
    isMoveToStartPos = false;
    OnAnimalSetStartPositionCompletePlaySound();

    const std::string name = SceneLetter().GetVoiceLetterStr();
    Audio().PlayVoice(VOICE_TYPE::PAINT);
    Audio().QueueVoice(SceneLetter().IsLetter() ? VOICE_TYPE::PAINT_LETTER : VOICE_TYPE::PAINT_NUMBER);
    const float spoken = Audio().QueueVoice(name);
    // Waits for the time returned by QueueVoice plus the length of the voice stored under the name
    // and language.
    Invoke("OnSetStartPositionComplete",
           spoken + Audio().GetVoiceLength(name + "-" + ConfigMain::CurrentLanguage()));
}

void AnimalsAnimationGeneral::OnSetStartPositionComplete() {
    // Distance for turning is counted from here, so the walk in has no part in it.
    directionPosition = object().Position();
    realDirection = curDirection;
    OnAnimalsStartPositionComplete();
}

void AnimalsAnimationGeneral::OnFrame() {
    constexpr float kRounding = 0.01f;  // under a scaled parent, standing still is not exact
    if (isMoveToStartPos) return;
    const Vec3 position = object().Position();
    // Stores the new position and subtracts the old one: from x 10 to x 12 the step is 2, which
    // means right.
    const float step = position.x - std::exchange(prevPosition, position).x;
    if (std::abs(step) > kRounding) SetDirection(step > 0 ? DIRECTION::right : DIRECTION::left);
}

void AnimalsAnimationGeneral::SetDirection(DIRECTION direction) {
    // A reversal starts a new measurement. With directionDistance 50, a character that turns back
    // at x 100 is mirrored once it reaches x 50; with 0 it is mirrored at once.
    if (std::exchange(realDirection, direction) != direction) directionPosition = object().Position();
    const float rootScale = RootBone().Scale().x;
    if (direction == curDirection && (directionScale == rootScale || directionScale == 0)) {
        directionScale = rootScale;
    } else if (isChangeDirection && std::abs(directionPosition.x - object().X()) >= directionDistance) {
        SetDirectionManual(direction);
    }
}

void AnimalsAnimationGeneral::SetDirectionManual(DIRECTION direction) {
    curDirection = direction;
    RootBone().Mirror();
    // Read after mirroring. With the old value, the next SetDirection would find a mismatch and
    // could mirror the root again.
    directionScale = RootBone().Scale().x;
}

void AnimalsAnimationGeneral::OnAnimalsUserDelegate(const std::string& tag) {
    if (tag == "OnStepLeft") GenerateStep(pointLegLArr);
    if (tag == "OnStepRight") GenerateStep(pointLegRArr);
}

void AnimalsAnimationGeneral::StepSoundEfect() {
    if (curStepSound != STEP_SOUND::NONE) Audio().PlaySoundEffect(static_cast<SOUND_TYPE>(curStepSound));
}

void AnimalsAnimationGeneral::GenerateStep(const Points& legs) {
    StepSoundEfect();
    // The step has already sounded: a character without a footprint template is still heard.
    if (!script_StepController) return;
    for (const auto& leg : legs) {
        auto& footprint = script_StepController->getObject<AnimalsStep>();
        SceneObject& print = footprint.object();
        print.SetPosition({Vec2(leg->Position()), pointStartPos ? pointStartPos->Z() + 0.1f : leg->Z()});
        // A reused print may keep the sign of its last step, so the sign is dropped before the
        // root's is applied.
        print.SetScaleX(std::abs(print.Scale().x) * Sign(RootBone().WorldScale().x));
        footprint.selfSprite->scale = leg->Scale();
        footprint.StartFadeOut();
    }
}

}  // namespace zimblora
