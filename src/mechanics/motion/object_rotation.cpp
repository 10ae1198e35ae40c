#include "mechanics/motion/object_rotation.h"

#include "framework/util/useful_features.h"

namespace zimblora {

void ObjectRotation::OnBegin() {
    const float side = UsefulFeatures::GetSign();
    const float angle = side * random::Float(angleRange);
    object().SetAngle(angle);
    tween::RotateTo(
        object(),
        {.z = -angle, .time = random::Float(timeRange), .ease = Ease::easeInOutSine, .loop = Loop::pingPong});
}

}  // namespace zimblora
