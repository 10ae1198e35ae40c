/*
 * Sets up the bear level, with a bee to chase and honey as its only item. The table gives the
 * characters, the name and the bonus stage; a hive and three small bees that fly about are added
 * to the finished level.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level28_bear/level28.h"

namespace zimblora {

void BuildLevel28() {
    BuildCatchingLevel({
        .general = Plain<Level28_General>(),
        .level = {.animal = Character<Level28_BearController>({.rig = "bear", .steps = STEP_SOUND::S1}),
                  .name = {.en = "BEAR", .ru = "МИШКА\\ОБЪЕДАЛА"},
                  .hasBonusStage = true},
        .chased = Character<Level28_BeeController>({.rig = "bee", .zoom = 0.85f}),
        .items = {DroppedItem<Level28_HoneyItem>({.image = "honey_1"})},
    });
    AddClouds({.images = {"cloud_1"}});
    AddSwayingProp({.image = "hive", .at = {96, 196}});
    AddWanderingFlyers({.image = "small_bee", .count = 3});
}

}  // namespace zimblora
