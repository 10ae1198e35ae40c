#pragma once

#include "art.h"
#include "svg.h"

namespace zimblora::bake {

inline bool IsCharacter(const Svg& svg) { return svg.root().attribute("data-plan"); }

// Adds the character's pictures, and its rig with the clips of its plan and its own.
void AddCharacter(const Svg& svg, float density, Art& art);

}  // namespace zimblora::bake
