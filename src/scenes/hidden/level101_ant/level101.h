#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "scenes/hidden/level101_ant/chinchilla.h"

namespace zimblora {

// Under the cotton, the ant finds finery for a chinchilla, and a bee or two.

class Level101_General final : public FallingHidenGeneral {
public:
    Ref<Level101_ChinchillaController> script_Level101_ChinchillaController;  // inactive until it walks in

private:
    void OnAnimalsStartPositionComplete() override;
};

class Level101_AntController final : public AnimalsAnimationGeneral {};
class Level101_CottonController final : public FallingHidenController {};
class Level101_Cotton final : public FallingHidenItem {};

class Level101_BeeAnimal final : public FallingHidenObjectDinamic {
public:
    void OnTap() override;

private:
    void OnMoveComplete() override;
};

}  // namespace zimblora
