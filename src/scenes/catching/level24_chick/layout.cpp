/*
 * Sets up the farmyard level, in which a chick chases a bag that drops seeds, with a bonus stage
 * to follow. The characters and the item come from one table, and the clouds and sunflower are
 * added once the level is built.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level24_chick/level24.h"

namespace zimblora {

void BuildLevel24() {
    BuildCatchingLevel({
        .general = Plain<Level24_General>(),
        .level = {.animal = Character<Level24_ChickenController>({.rig = "chick", .steps = STEP_SOUND::S3}),
                  .name = {.ru = "ЦЫПЛЁНОК"},
                  .hasBonusStage = true},
        .chased = Character<Level24_BagController>({.rig = "bag", .zoom = 0.85f}),
        .items = {DroppedItem<Level24_SeedItem>({.image = "seed_1"})},
    });
    AddClouds({.images = {"cloud_1", "cloud_2"}});
    AddSwayingProp({.image = "sunflower", .at = {668, 900}});
}

}  // namespace zimblora
