/*
 * Brings food to the mouth while shrinking it to nothing, then has it eaten or thrown back. OnEat
 * starts three tweens of equal length, and the end of the move calls OnEatComplete, where the
 * flags decide. A refusal grows the food again and passes it to a FallDownObject.
 */
#include "mechanics/animals/animals_eat.h"

#include "framework/util/useful_features.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr float kFlightSpeed = 400;
constexpr float kShortestFlight = 0.25f;
constexpr float kRescaleUnderMouth = 2.9238038f;

}  // namespace

void AnimalsEat::OnEat(AnimalsAnimationGeneral& animal) {
    script_Animals = animal;
    if (isFoodFallDown) animal.selfAnim->Play("MouthOpen");

    SceneObject& food = object();
    SceneObject& mouth = *animal.pointMouth;
    mouth.SetAngle(0);
    const Vec3 worldScale = food.WorldScale();
    food.SetParent(&mouth);
    if (glm::distance(food.WorldScale(), worldScale) >= 0.00001f)
        food.SetScale(food.Scale() * kRescaleUnderMouth);
    food.SetZ(mouth.Z());

    // A distance of 800 takes 2 seconds; one of 50 would take 0.125 and is raised to 0.25.
    const float time = std::max(Distance(food.Position(), mouth.Position()) / kFlightSpeed, kShortestFlight);
    tween::RotateTo(food, {.z = animal.object().Angle(), .time = time, .ease = Ease::linear});
    tween::ScaleTo(food, {.x = 0, .y = 0, .time = time, .ease = Ease::easeInQuart});
    // The goal is local zero under the mouth, so the food must already be its child, and it
    // follows a mouth that moves.
    tween::MoveTo(
        food,
        {.x = 0, .y = 0, .time = time, .ease = Ease::linear, .local = true, .onComplete = "OnEatComplete"});
}

void AnimalsEat::OnEatComplete() {
    // Listeners are told first, while the food still exists. A refusal then overrides the eating
    // and destroying flags.
    OnAnimalEatComplete(object());
    if (isFoodFallDown) return Refuse();
    if (isAnimalEatAnim) script_Animals->Eat();
    if (isDestroyItem) return object().Destroy();
    if (isDestroyScript) Remove();
}

void AnimalsEat::Refuse() {
    Audio().PlaySoundEffect(SOUND_TYPE::KHH);
    if (!OnAnimalEatFallDownStart) Remark(VOICE_TYPE::NO_EAT);
    // A bite still being chewed is not cut short.
    if (BoneAnimation& animal = *script_Animals->selfAnim; !animal.IsPlaying("Eat"))
        animal.Play("MouthClose");

    SceneObject& food = object();
    food.SetParent(nullptr);
    tween::ScaleTo(food, {.x = fallDownScale.x, .y = fallDownScale.y, .time = 0.25f, .ease = Ease::linear});
    // It has shrunk to nothing, so it is measured at the size that it grows back to.
    const float height = food.GetInTree<Renderer>()->LocalBounds().size.y * fallDownScale.y;
    // Aims one food height below the view: with the bottom at -300 and a height of 40, y is -340.
    Script_FallDownObject().FallDown(
        Vec3(food.X() + random::Whole(-200, 200), View().bottom() - height, food.Z()));
    Remove();
}

FallDownObject& AnimalsEat::Script_FallDownObject() {
    if (!script_FallDownObject) {
        script_FallDownObject = FallDownObject::Of(object()).Tossed();
        script_FallDownObject->OnFallDownObjectStart = OnAnimalEatFallDownStart;
        script_FallDownObject->OnFallDownObjectComplete = OnAnimalEatFallDownComplete;
    }
    return *script_FallDownObject;
}

}  // namespace zimblora
