/*
 * Tilts a flicked object to a random side and lets it spring back upright, as two separate tweens.
 */
#include "mechanics/motion/swing.h"

#include "framework/util/useful_features.h"

namespace zimblora {

void SwingAside(SceneObject& thing, SceneObject& listener) {
    // A spring back that is still running would turn the object against the new lean.
    tween::Stop(thing);
    const float angle = random::Whole(10, 20);
    tween::RotateTo(thing, {.z = angle * UsefulFeatures::GetSign(),
                            .speed = 36,
                            .ease = Ease::linear,
                            .onComplete = "OnStartAngleComplete",
                            .listener = listener});
}

void SwingBack(SceneObject& thing) {
    tween::RotateTo(thing, {.z = 0, .speed = 8, .ease = Ease::easeOutElastic});
}

}  // namespace zimblora
