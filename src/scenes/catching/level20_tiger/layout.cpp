/*
 * Sets up the tiger level, with an emu to chase and one kind of item, the feather. Its picture
 * here is only a starting one, since DropItem picks a variant for each feather.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level20_tiger/level20.h"

namespace zimblora {

void BuildLevel20() {
    BuildCatchingLevel({
        .general = Plain<Level20_General>(),
        .level = {.animal = Character<Level20_TigerController>({.rig = "tiger", .steps = STEP_SOUND::S1}),
                  .name = {.en = "TIGER", .ru = "ТИГР"}},
        .chased = Character<Level20_EmuController>({.rig = "little_emu"}),
        .items = {DroppedItem<Level20_FeatherItem>({.image = "feather_1", .hop = {-150, 130}})},
    });
    AddClouds();
}

}  // namespace zimblora
