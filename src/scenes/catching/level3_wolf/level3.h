#pragma once

#include "framework/touch/hit_test.h"
#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The wolf chases a rabbit through the forest. It lets go of one balloon after another.
class Level3_General final : public LevelGeneralCatching {};

class Level3_WolfController final : public AnimalsAnimationGeneral {};

class Level3_RabbitController final : public CatchingLittleAnimal {
public:
    int balloonColor = 1;  // of the one that it holds

private:
    CatchingAnimalItem* DropItem() override;
    void GenerateItemType() override;
    void VoiceFullCatchPlay() override;
};

// A balloon: it swells where it was let go, and a tap sets it floating about.
class Level3_RabbitItem final : public CatchingAnimalItem {
public:
    Ref<objectSizeGetter> script_objectSizeGetter;

    int BalloonColor() const { return balloonColor; }
    void SetBalloonColor(int color);
    void OnHideComplete() { object().Destroy(); }

private:
    void SetStartPosition() override;
    void OnTouch() override;

    int balloonColor = 1;
};

}  // namespace zimblora
