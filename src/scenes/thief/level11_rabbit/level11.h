#pragma once

#include "mechanics/letters/own_greeting.h"
#include "mechanics/thief/thief_item_controller.h"

namespace zimblora {

// The rabbit harvests its vegetables before the worm does.

class Level11_General final : public WithOwnGreetingAndReminder<ThiefGeneral> {};
class Level11_RabbitController final : public AnimalsAnimationGeneral {};
class Level11_VegetablesController final : public ThiefItemController {};
class Level11_WormController final : public ThiefLittleAnimal {};

// Falls as a seed, and grows into a vegetable where it lands.
class Level11_Seed final : public ThiefItem {
public:
    static constexpr const char* kSeedImage = "seed";

    HEARS(ThiefItem, OnGrowComplete)

private:
    void OnStartFallComplete() override;
    void OnDeformationComplete();
    void OnGrowComplete();
    void SayVoiceLate() override;
    void OnLittleAnimalEatComplete(SceneObject& food) override;
};

}  // namespace zimblora
