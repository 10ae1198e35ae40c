#pragma once

#include "mechanics/catching/level_general_catching.h"
#include "scenes/catching/level106_ghost/skeleton.h"

namespace zimblora {

// The ghost chases a lamp aboard a ship. At each catch its light shows a skeleton who strolls on the deck.

class Level106_General final : public LevelGeneralCatching {};

class Level106_GhostController final : public AnimalsAnimationGeneral {};

class Level106_LampController final : public CatchingLittleAnimal {
public:
    Ref<Level106_Skeleton> skeletonAnim;

private:
    void Jump() override;
    void VoiceCatchPlay() override;
};

// It rocks, and bobs twice as fast.
class Level106_Ship final : public Behaviour {
public:
    void OnBegin() override;
    HEARS(Behaviour, MoveDown, MoveUp)

private:
    void MoveDown() { Bob(-yPos, "MoveUp"); }
    void MoveUp() { Bob(yPos, "MoveDown"); }
    void Bob(float by, const char* onComplete);

    float yPos = 0;  // how far it bobs
    float time = 0;  // from side to side
};

}  // namespace zimblora
