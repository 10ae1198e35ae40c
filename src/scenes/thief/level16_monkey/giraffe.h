#pragma once

#include "mechanics/thief/thief_item_controller.h"

namespace zimblora {

// Only a head on a long neck, whose foot is its origin and never comes into view.
class Level16_GirafeController final : public ThiefLittleAnimal {
public:
    void OnCreate() override;
};

// Sends the giraffe in on a slant, from below on the food's own side.
class Level16_FoodsController final : public ThiefItemController {
    int GetLittleAnimalDirection(FallingItems& item) override;
    void GenerateLittleAnimal(FallingItems& item) override;

    // Tilts it. Returns how far the line from its origin to its mouth then leans, in radians anticlockwise.
    float GetGirafeAngle(ThiefLittleAnimal& giraffe) const;
    // That far from `pos`, down such a line.
    Vec3 GetGirafePos(Vec3 pos, float angle, float distance) const;
};

}  // namespace zimblora
