#pragma once

#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/hidden/sides_in_turn_controller.h"
#include "scenes/hidden/level17_penguin/chicken.h"

namespace zimblora {

// Under the snowflakes, the penguin finds warm clothes for a freezing chicken.

class Level17_General final : public FallingHidenGeneral {
public:
    Ref<Level17_ChickenController> script_Level17_ChickenController;  // inactive until it flies in

private:
    void OnAnimalsStartPositionComplete() override;
};

class Level17_PenguinController final : public AnimalsAnimationGeneral {};

class Level17_SnowflakeController final : public SidesInTurnController {
    FallingItems* GenerateOneItem(SceneObject& pointGO) override;
};

class Level17_Snowflake final : public FallingHidenItem {
public:
    Vec3 fallPos{};  // beyond a side of the view

private:
    void FallObjectDown() override { FlyAwayTo(fallPos); }
};

}  // namespace zimblora
