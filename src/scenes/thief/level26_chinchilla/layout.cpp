/*
 * Builds the chinchilla's scene, with a mouse at 0.85 zoom as its one thief and clouds for
 * scenery. The animal has only a Russian name here, and no bonus stage is asked for.
 */
#include "mechanics/layout/thief_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/thief/level26_chinchilla/level26.h"

namespace zimblora {

void BuildLevel26() {
    BuildThiefLevel({
        .general = Plain<Level26_General>(),
        .level = {.animal =
                      Character<Level26_ChinchillaController>({.rig = "chinchilla", .steps = STEP_SOUND::S1}),
                  .name = {.ru = "ШИНШИЛЛА"}},
        .controller = Plain<Level26_SeedController>(),
        .food = Food<Level26_Seed>("seed_1"),
        .thieves = {Thief<Level26_MouseController>({.rig = "mouse", .zoom = 0.85f})},
        .spacing = 195,
    });
    AddClouds();
}

}  // namespace zimblora
