/*
 * Plays the squash as three scale tweens that are set up together and follow one another by their
 * delays, then reports the end and removes itself.
 */
#include "mechanics/drops/falling_water_deformation.h"

namespace zimblora {

void FallingWaterDeformation::Squash(SceneObject& object, actionFallingWaterDeformation onComplete) {
    // One whose tweens were stopped is still there, and would report a second time.
    auto* stopped = object.Get<FallingWaterDeformation>();
    auto& squash = stopped ? *stopped : object.Add<FallingWaterDeformation>();
    squash.OnDeformationComplete = std::move(onComplete);
    squash.Deformation(kPhaseTime);
}

void FallingWaterDeformation::Deformation(float time) {
    // With a phase of 0.2 seconds the tweens start at 0, 0.2 and 0.4, and the last, which carries
    // the report, ends at 0.6.
    Scale({.x = 1.2f, .y = 0.8f, .time = time, .ease = Ease::easeOutSine});
    Scale({.x = 0.9f, .y = 1.1f, .time = time, .delay = time, .ease = Ease::easeInOutSine});
    Scale({.x = 1,
           .y = 1,
           .time = time,
           .delay = 2 * time,
           .ease = Ease::easeInOutSine,
           .onComplete = "OnObjectDeformationComplete"});
}

void FallingWaterDeformation::OnObjectDeformationComplete() {
    // The report goes out first, because the event is a member of the behaviour that Remove takes
    // away.
    OnDeformationComplete();
    Remove();
}

}  // namespace zimblora
