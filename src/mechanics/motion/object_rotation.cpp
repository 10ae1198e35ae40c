/*
 * Rocks an object between two mirrored tilts without end.
 */
#include "mechanics/motion/object_rotation.h"

#include "framework/util/useful_features.h"

namespace zimblora {

void Sway(SceneObject& thing, float tilt, float time) {
    // Starting at one extreme makes the first swing as wide as the rest; with a `time` of 6 the
    // thing is back here after 12 seconds.
    thing.SetLocalAngle(tilt);
    tween::RotateTo(thing, {.z = -tilt, .time = time, .ease = Ease::easeInOutSine, .loop = Loop::pingPong});
}

void ObjectRotation::OnBegin() {
    const float side = UsefulFeatures::GetSign();
    const float angle = side * random::Float(angleRange);
    Sway(object(), angle, random::Float(timeRange));
}

}  // namespace zimblora
