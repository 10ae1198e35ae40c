#pragma once

#include "framework/util/text.h"
#include "mechanics/thief/thief_item_controller.h"

namespace zimblora {

// The dalmatian gets to its dinner before the cat and the mouse do.

class Level5_General final : public ThiefGeneral {};
class Level5_DogController final : public AnimalsAnimationGeneral {};
class Level5_FoodController final : public ThiefItemController {};
class Level5_LittleAnimal final : public ThiefLittleAnimal {};

class Level5_Food final : public ThiefItem {
    void GenerateRnd() override { selfSprite->SetImage(AnyVariant("meat_", 4)); }
};

}  // namespace zimblora
