#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The tiger chases an emu along a precipice, and its feathers drift in the wind.

class Level20_General final : public LevelGeneralCatching {
    void OnCustomInit() override { isRemoveWatchObjectWhetTouch = false; }
};

class Level20_TigerController final : public AnimalsAnimationGeneral {};

class Level20_EmuController final : public CatchingLittleAnimal {
    CatchingAnimalItem* DropItem() override;
    void VoiceFullCatchPlay() override;
};

// It never rests: it rocks as it sinks, until a gust or a tap blows it elsewhere.
class Level20_FeatherItem final : public CatchingAnimalItem {
public:
    HEARS(CatchingAnimalItem, OnStartRotationComplete, OnFallingComplete)

private:
    void SetStartPosition() override;
    void OnTouch() override;
    void StartRotation();
    void OnStartRotationComplete() { StartFalling(); }
    void StartFalling();
    void OnFallingComplete();

    float rotationAngle = 0;  // how far it rocks, and to which side first
};

}  // namespace zimblora
