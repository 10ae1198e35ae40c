#pragma once

#include "platform/engine.h"

namespace zimblora {

// `angleError` is the angle, in degrees, between the way a picture points and its object's x axis.

// The way the object's picture points, mirrored or not, in degrees.
float FacingOf(const SceneObject& object, float angleError);

// Turns the object along the way it came since `previous`, which it then updates. At rest it keeps its turn.
void FaceMotion(SceneObject& object, Vec2& previous, float angleError);

}  // namespace zimblora
