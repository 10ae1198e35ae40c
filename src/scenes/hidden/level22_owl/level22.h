#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"

namespace zimblora {

// At night the owl looks behind fallen stars, and counts the little animals that it finds.

class Level22_General final : public FallingHidenGeneral {};
class Level22_OwlController final : public AnimalsAnimationGeneral {};
class Level22_StarController final : public FallingHidenController {};

class Level22_Star final : public FallingHidenItem {
public:
    void StartFall(float speed, float delay) override;
};

class Level22_LittleAnimal final : public FallingHidenObjectDinamic {
public:
    void OnTap() override;
};

}  // namespace zimblora
