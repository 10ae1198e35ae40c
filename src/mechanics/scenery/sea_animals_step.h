#pragma once

#include "mechanics/animals/animals_step.h"
#include "mechanics/scenery/sea_water_bubble.h"

namespace zimblora {

// A footprint under water: a bubble rises from it for as long as it lasts.
class SeaAnimalsStep final : public AnimalsStep {
public:
    Ref<SeaWaterBubble> script_SeaWaterBubble;
    Vec2 delayFadeTimeRange{0.5f, 1};
    Vec2 fadeTimeRange{0.5f, 1};

    void StartFadeOut() override;
};

// Made of the scene's "footprint" and "bubble".
Template<AnimalsStep> SeaFootprint();

}  // namespace zimblora
