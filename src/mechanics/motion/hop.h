#pragma once

#include <functional>

#include "platform/engine.h"

namespace zimblora {

// Where a thing of that size may hop, in any direction and as far as `drawDistance` says: wholly in view, and
// clear of the menu button, which would take the next tap. When nothing fits, the place that misses by least.
Vec2 DrawHopPlace(Vec2 from, Vec2 size, const std::function<float()>& drawDistance);

// Glides there, and tumbles to a random side by that many turns.
void Hop(SceneObject& thing, Vec2 place, float time, float turns);

}  // namespace zimblora
