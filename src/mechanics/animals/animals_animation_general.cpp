/*
 * Runs a character's face, blinking, tongue, greeting and eating on one shared bone animation.
 * Happy, Normal and Sad all go through ShowFace, which records the status that EyeClip later reads
 * to pick the matching blink. Delayed changes are queued by method name with Invoke, so a later
 * call can cancel them by that same name. OnBegin collects the colliders, creates the footprint
 * pool and starts the chain of blinks.
 */
#include "mechanics/animals/animals_animation_general.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/level/games_general.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr float kMoodTime = 1;  // seconds until the face is normal again
constexpr Vec2 kBlinkInterval{2, 5};

}  // namespace

void AnimalsAnimationGeneral::ConnectPointsToRootBone() {
    for (const Points& points : {pointLegLArr, pointLegRArr, Points{pointMouth, pointTutorialShow}}) {
        for (const auto& point : points) {
            if (point) point->SetParent(&RootBone());
        }
    }
}

void AnimalsAnimationGeneral::OnBegin() {
    if (isAutoSize) {
        const float fit = GamesGeneral::SetAutoSize(selfAnim->Bounds().size);
        object().SetScale(object().Scale() * fit);
        // Y grows by the same factor as the size: with a fit of 1.5, a character at y -100 moves
        // to -150.
        object().SetY(object().Y() * fit);
    }
    SpriteTexturesController::ChangeMaterials(object());
    for (Collider* collider : object().GetAllInTree<Collider>()) animalCollidersArr.emplace_back(collider);
    // Zero means that facing has not been set yet; a value left by an earlier turn is kept.
    if (directionScale == 0) directionScale = RootBone().Scale().x;
    // Without this the first OnFrame would take the distance from the origin for a step and might
    // turn the character.
    directionPosition = prevPosition = object().Position();
    if (prefab_AnimalsStep) script_StepController = object().Add<AnimalsStepController>(prefab_AnimalsStep);
    selfAnim->OnUserTrigger = {this, &AnimalsAnimationGeneral::OnAnimalsUserDelegate};
    StartEyeClip();
}

SceneObject& AnimalsAnimationGeneral::RootBone() {
    // Looked up on first use, because OnCreate already needs it to attach the points.
    if (!rootBone) rootBone = selfAnim->Bone("Root");
    return *rootBone;
}

void AnimalsAnimationGeneral::SetCollidersEnable(bool isEnabled) {
    for (const auto& collider : animalCollidersArr) {
        if (collider) collider->enabled = isEnabled;
    }
}

float AnimalsAnimationGeneral::ShowFace(FACE_STATUS face) {
    selfFaceStatus = face;
    // A face still waiting would replace this one too early. After smiles at 0 and 0.5 seconds,
    // the normal face returns at 1.5, not at 1.
    for (const char* pending : {"Happy", "Normal", "Sad"}) CancelInvoke(pending);
    // This status has no clip here: it is recorded, waiting faces are dropped, and the face on
    // show is left alone.
    if (face == FACE_STATUS::crazy) return -1;
    const std::string& clip = face == FACE_STATUS::hapy  ? strFaceHapy
                              : face == FACE_STATUS::sad ? strFaceSad
                                                         : strFaceNormal;
    if (!selfAnim->IsHolding(clip))
        selfAnim->Play(clip);  // a smile that is asked for every frame stays still
    return SmoothMoviesController::GetAnimationTime(*selfAnim, clip);
}

void AnimalsAnimationGeneral::Smile() {
    Happy();
    // Must follow Happy, which cancels any waiting Normal.
    Normal(kMoodTime);
}

void AnimalsAnimationGeneral::Droop() {
    Sad();
    Normal(kMoodTime);
}

void AnimalsAnimationGeneral::StartEyeClip() { Invoke("EyeClip", random::Float(kBlinkInterval)); }

void AnimalsAnimationGeneral::EyeClip() {
    // When called directly, a blink is still queued; leaving it would start a second chain beside
    // the first.
    StopEyeClip();
    selfAnim->Play(selfFaceStatus == FACE_STATUS::hapy ? strEyeClipHapy : strEyeClip);
    StartEyeClip();
}

void AnimalsAnimationGeneral::StartEyeStop() {
    StopEyeClip();
    selfAnim->Stop("EyeClip");
}

void AnimalsAnimationGeneral::ShowTongue() {
    CancelInvoke("ShowTongue");
    selfAnim->Play("ShowTongue");
}

void AnimalsAnimationGeneral::HideTongue() {
    CancelInvoke("HideTongue");
    selfAnim->Play("HideTongue");
}

float AnimalsAnimationGeneral::SayHello() {
    const float length = SmoothMoviesController::PlayAnimation(*selfAnim, "SayHello");
    Invoke("SayHelloComplete", length);
    return length;
}

float AnimalsAnimationGeneral::SayHello(float delay) {
    Invoke("SayHello", delay);
    // The delay is not included: with a delay of 2 and a clip of 3 seconds this returns 3.
    return SmoothMoviesController::GetAnimationTime(*selfAnim, "SayHello");
}

float AnimalsAnimationGeneral::Eat() {
    // A bite during a bite is ignored, so sound, remark and crumbs are not doubled.
    if (!selfAnim->HasClip("Eat") || selfAnim->IsPlaying("Eat")) return -1;
    Audio().PlaySoundEffect(SOUND_TYPE::EAT);
    if (this == &MainAnimal()) Remark(VOICE_TYPE::EAT);
    if (auto* crumbs = Script_AnimalsEatCrumpsController()) crumbs->GenerateCrump(*pointMouth);
    return SmoothMoviesController::PlayAnimation(*selfAnim, "Eat");
}

AnimalsEatCrumpsController* AnimalsAnimationGeneral::Script_AnimalsEatCrumpsController() {
    if (prefab_AnimalsEatCrump && !script_AnimalsEatCrumpsController)
        script_AnimalsEatCrumpsController = object().Add<AnimalsEatCrumpsController>(prefab_AnimalsEatCrump);
    return script_AnimalsEatCrumpsController.get();
}

}  // namespace zimblora
