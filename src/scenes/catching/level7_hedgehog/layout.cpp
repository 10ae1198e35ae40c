/*
 * Assembles the hedgehog level from the shared catching layout, with a worm to chase, and adds
 * clouds, turning sails and swaying wheat.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level7_hedgehog/level7.h"

namespace zimblora {

void BuildLevel7() {
    // The item's fruit_1 is just a first picture, as DropItem gives each fruit one of its own.
    BuildCatchingLevel({
        .general = Plain<Level7_General>(),
        .level = {.animal =
                      Character<Level7_HedgehogController>({.rig = "hedgehog", .steps = STEP_SOUND::S3}),
                  .name = {.en = "HEDGEHOG", .ru = "ЁЖ"}},
        .chased = Character<Level7_WormController>({.rig = "worm", .zoom = 0.9f}),
        .items = {DroppedItem<Level7_WormItem>({.image = "fruit_1"})},
    });
    AddClouds({.images = {"cloud_1", "cloud_2"}});
    AddTurningProp({.image = "sails", .at = {662, 470}});
    AddSwayingProp({.image = "wheat", .at = {682, 1026}});
}

}  // namespace zimblora
