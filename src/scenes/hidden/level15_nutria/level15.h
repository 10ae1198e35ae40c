#pragma once

#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/hidden/telltale_cover.h"

namespace zimblora {

// In the swamp, the nutria pushes leaves and water lilies aside. Under each lily sits a dragonfly.

class Level15_General final : public FallingHidenGeneral {};
class Level15_NutriaController final : public AnimalsAnimationGeneral {};
class Level15_LeafController final : public TelltaleCoverController {};

class Level15_Item final : public TelltaleCover {
public:
    enum class OBJECT_TYPE { leaf, flower };

    OBJECT_TYPE SelfObjectType() const { return selfObjectType; }
    void SetSelfObjectType(OBJECT_TYPE type);

    void ChooseObjectType() override {
        SetSelfObjectType(isHaveObject ? OBJECT_TYPE::flower : OBJECT_TYPE::leaf);
    }
    bool IsLeaf() const override { return SelfObjectType() == OBJECT_TYPE::leaf; }

private:
    void OnItemFallDownSoundEffect() override;

    OBJECT_TYPE selfObjectType = OBJECT_TYPE::leaf;
};

// Once tapped, it darts about the view for good.
class Level15_Dragonfly final : public FallingHidenObjectDinamic {
public:
    void OnCreate() override;
    void OnTap() override;
};

}  // namespace zimblora
