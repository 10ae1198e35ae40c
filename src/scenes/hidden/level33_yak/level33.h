#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"

namespace zimblora {

// In spring the yak brushes flowers aside, and finds butterflies resting under them.

class Level33_General final : public FallingHidenGeneral {
    void GenerateObject(Vec3 pos, FallingHidenObject& found) override;
};

class Level33_YakController final : public AnimalsAnimationGeneral {};
class Level33_FlowerController final : public FallingHidenController {};

class Level33_Flower final : public FallingHidenItem {
    void GenerateRnd() override;
    void ShowItem() override { FallingHidenItem::ShowItem(Beside({0, -50})); }
};

// Once tapped, it flutters about the view for good.
class Level33_Butterfly final : public FallingHidenObjectDinamic {
public:
    void OnTap() override;

    void OnCreate() override;
};

}  // namespace zimblora
