/*
 * Assembles the alligator level from one table: the animal that chases, its name and footsteps,
 * the monkey it runs after, and the single kind of item she drops. The scenery is laid round them
 * afterwards, by separate calls.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level1_alligator/level1.h"

namespace zimblora {

void BuildLevel1() {
    BuildCatchingLevel({
        .general = Plain<Level1_General>(),
        .level = {.animal =
                      Character<Level1_AlligatorController>({.rig = "alligator", .steps = STEP_SOUND::S1}),
                  .name = {.en = "ALLIGATOR", .ru = "АЛЛИГАТОР"},
                  .hasBonusStage = true},
        .chased = Character<Level1_MonkeyController>({.rig = "monkey", .zoom = 0.85f}),
        .items = {DroppedItem<Level1_MonkeyItem>({.image = "cheese"})},
    });
    AddClouds({.images = {"cloud_1", "cloud_2"}});
    AddSwayingProp({.image = "reed", .at = {668, 880}});
    AddDragonfly();
}

}  // namespace zimblora
