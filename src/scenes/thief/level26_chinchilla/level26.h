#pragma once

#include "mechanics/thief/thief_item_controller.h"

namespace zimblora {

// The chinchilla gathers seeds before the mouse does, and spits out the odd cactus.

class Level26_General final : public ThiefGeneral {};
class Level26_ChinchillaController final : public AnimalsAnimationGeneral {};
class Level26_SeedController final : public ThiefItemController {};
class Level26_MouseController final : public ThiefLittleAnimal {};

class Level26_Seed final : public ThiefItem {
public:
    bool isCactus = false;

private:
    void GenerateRnd() override;
    void OnStartFallComplete() override;
    void OnDeformationComplete();
    void OnEatMainAnimal() override;
    void OnAnimalEatFallDownStart();
    void OnFallDownCactusComplete();
};

}  // namespace zimblora
