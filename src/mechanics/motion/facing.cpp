/*
 * Converts between an object's angle and the way its picture points, so that moving things can
 * face their path.
 */
#include "mechanics/motion/facing.h"

namespace zimblora {
namespace {

// Mirroring flips the picture left to right: an error of 40 degrees becomes 180 - 40 = 140.
float PictureAngle(const SceneObject& object, float angleError) {
    const float scale = object.Scale().x;
    return angleError * Sign(scale) + (scale > 0 ? 0 : 180);
}

}  // namespace

float FacingOf(const SceneObject& object, float angleError) {
    return object.Angle() + PictureAngle(object, angleError);
}

void FaceMotion(SceneObject& object, Vec2& previous, float angleError) {
    const Vec2 position = object.Position();
    // Without a step there is no heading to turn to.
    if (position == previous) return;
    object.SetLocalAngle(Heading(position - previous) - PictureAngle(object, angleError));
    previous = position;
}

}  // namespace zimblora
