/*
 * Builds the rabbit's scene, where one worm competes for the food, then adds the leaves and a
 * butterfly. The food's first picture comes from kSeedImage, the same constant Level11_Seed goes
 * back to after a thief's meal.
 */
#include "mechanics/layout/thief_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/thief/level11_rabbit/level11.h"

namespace zimblora {

void BuildLevel11() {
    BuildThiefLevel({
        .general = Plain<Level11_General>(),
        .level = {.animal = Character<Level11_RabbitController>({.rig = "rabbit", .steps = STEP_SOUND::S1}),
                  .name = {.en = "RABBIT", .ru = "ЗАЙКА"},
                  .hasBonusStage = true},
        .controller = Plain<Level11_VegetablesController>(),
        .food = Food<Level11_Seed>(Level11_Seed::kSeedImage),
        .thieves = {Thief<Level11_WormController>({.rig = "worm"})},
        .spacing = 165,
    });
    AddFallingLeaves();
    AddButterfly();
}

}  // namespace zimblora
