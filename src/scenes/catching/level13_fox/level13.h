#pragma once

#include "mechanics/catching/level_general_catching.h"
#include "mechanics/motion/particles.h"

namespace zimblora {

// The fox chases a hen through the autumn. Her eggs hatch, and the chicks fly about.

class Level13_General final : public LevelGeneralCatching {
    void OnCustomInit() override { isRemoveWatchObjectWhetTouch = false; }
};

class Level13_FoxController final : public AnimalsAnimationGeneral {};

class Level13_ChickenController final : public CatchingLittleAnimal {
    void VoiceFullCatchPlay() override;
};

// A leaf that rocks as it falls.
class Level13_SmallLeaf final : public ParticlesItem {
public:
    void StartMove() override;
};

}  // namespace zimblora
