#pragma once

#include "mechanics/catching/swimming_level.h"
#include "mechanics/motion/collecting_counter.h"
#include "mechanics/scenery/sea_water_bubble.h"

namespace zimblora {

// The pike chases a barrel along the river. It spills precious stones, which are counted, and trash.

class Level27_General final : public SwimmingLevel {};

class Level27_TextCounter final : public CollectingCounter {};

class Level27_PikeController final : public SwimmingAnimal {
    void GenerateStep(const Points& legs) override;
};

class Level27_BarrelController final : public CatchingLittleAnimal {
public:
    Ref<SceneObject> backImgGO;  // its hollow, behind whatever comes out

private:
    void GenerateItemType() override;
    CatchingAnimalItem* DropItem() override;
    void VoiceCatchPlay() override;
};

class Level27_Item final : public CatchingAnimalItem {
public:
    bool IsStone() const { return isStone; }
    void SetIsStone(bool value);

    void OnBegin() override;

private:
    void OnTouch() override;

    static inline int prevItemId = -1;
    static inline int prevStoneId = -1;
    bool isStone = false;
};

// A bubble that fades as it nears the surface.
class Level27_ParticlesBubble final : public SeaWaterBubble {
public:
    void StartMove() override;

    void OnFrame() override;
    HEARS(SeaWaterBubble, OnHideUpdate)

private:
    void StartHide();
    void OnHideUpdate(float alpha) { selfSprite->color = White(alpha); }

    float topBorder = 0;
    bool isHide = true;
};

}  // namespace zimblora
