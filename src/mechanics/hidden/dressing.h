#pragma once

#include "mechanics/animals/animals_animation_general.h"

namespace zimblora {

// Found garments fly onto a second character, who has a hidden bone for each.

// Where a garment sits, and the bones that show it there.
struct Fitting {
    Ref<SceneObject> marker;
    std::vector<std::string_view> bones;
};

// A place on the wearer's drawing, scaled to the size that its garment has there.
SceneObject& AddGarmentMarker(AnimalsAnimationGeneral& wearer, std::string_view name);

// The garment hears "OnMoveComplete" at the marker. Returns the seconds that it takes.
float FlyOntoWearer(SceneObject& garment, const AnimalsAnimationGeneral& wearer, const SceneObject& marker);

// Shows the garment's bones, with a smile.
void PutOn(AnimalsAnimationGeneral& wearer, const Fitting& fitting);

}  // namespace zimblora
