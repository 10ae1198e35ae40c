#pragma once

#include "platform/engine.h"

namespace zimblora {

// A flag or a mushroom that was flicked leans to a random side. Then `listener` hears "OnStartAngleComplete".
void SwingAside(SceneObject& thing, SceneObject& listener);
// It springs upright again.
void SwingBack(SceneObject& thing);

}  // namespace zimblora
