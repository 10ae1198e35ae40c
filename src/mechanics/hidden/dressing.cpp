/*
 * Flies a found garment onto its wearer and then shows it as part of the wearer's drawing. The
 * marker supplies both the place and the scale that the garment flies to, and PutOn switches on
 * the bones that show it there.
 */
#include "mechanics/hidden/dressing.h"

#include "framework/audio/audio_controller.h"
#include "framework/images/smooth_movies_controller.h"

namespace zimblora {
namespace {

constexpr float kGarmentSize = 100;  // a marker this wide leaves a garment as it was found
constexpr float kGarmentSpeed = 400;

}  // namespace

SceneObject& AddGarmentMarker(AnimalsAnimationGeneral& wearer, std::string_view name) {
    SceneObject& marker = wearer.selfAnim->AddMarker(name);
    // A marker area 50 wide gives a scale of 0.5, and one 200 wide gives 2.
    marker.SetScale(wearer.selfAnim->MarkerArea(name).size.x / kGarmentSize);
    return marker;
}

float FlyOntoWearer(SceneObject& garment, const AnimalsAnimationGeneral& wearer, const SceneObject& marker) {
    Audio().PlaySoundEffect(SOUND_TYPE::ITEM_MOVE);
    // A smaller z lies in front, so the garment passes over the wearer and not behind.
    garment.SetZ(wearer.selfAnim->object().Z() - 0.1f);
    // Both tweens share this time, so place and size are reached together: 800 units at 400 take 2
    // seconds.
    const float time = Distance(garment.Position(), marker.Position()) / kGarmentSpeed;
    tween::MoveTo(garment, {.x = marker.X(),
                            .y = marker.Y(),
                            .time = time,
                            .ease = Ease::linear,
                            .onComplete = "OnMoveComplete"});
    // Only the move names a handler, so the garment hears of its arrival once.
    tween::ScaleTo(garment,
                   {.x = marker.Scale().x, .y = marker.Scale().y, .time = time, .ease = Ease::easeInCirc});
    return time;
}

void PutOn(AnimalsAnimationGeneral& wearer, const Fitting& fitting) {
    for (const std::string_view bone : fitting.bones)
        SmoothMoviesController::GetBone(*wearer.selfAnim, bone)->SetActive(true);
    wearer.Smile();
}

}  // namespace zimblora
