#pragma once

#include "mechanics/drops/falling_drop_controller.h"
#include "mechanics/falling/falling_general.h"
#include "mechanics/thief/thief_item.h"

namespace zimblora {

class ThiefGeneral : public FallingGeneral {
public:
    std::vector<Template<ThiefLittleAnimal>> prefab_AnimalsArr;
};

// Drops food as the drops game does, and sends a thief for each that lands.
class ThiefItemController : public FallingDropController {
protected:
    void OnItemFallStartComplete(FallingItems& item) override;

    // +1 for the right side, -1 for the left. The sides take turns.
    virtual int GetLittleAnimalDirection(FallingItems& item);
    virtual void GenerateLittleAnimal(FallingItems& item);
    // Out of sight, level with the food.
    ThiefLittleAnimal& CreateLittleAnimal(FallingItems& item);

    int littleAnimalDirection = 0;

private:
    void OnThiefLittleAnimalMoveAwayComplete(ThiefLittleAnimal& thief);

    int prevAnimalId = -1;
};

}  // namespace zimblora
