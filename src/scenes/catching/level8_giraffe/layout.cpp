/*
 * Assembles the giraffe level from the shared catching layout, with a ball to chase, three kinds
 * of item to drop, and clouds and a butterfly as scenery.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level8_giraffe/level8.h"

namespace zimblora {

void BuildLevel8() {
    // The ball's Jump counts through TextCounterController::instance, so this level has to keep
    // its counter.
    BuildCatchingLevel({
        .general = Plain<Level8_General>(),
        .level = {.animal = Character<Level8_GiraffeController>({.rig = "giraffe", .steps = STEP_SOUND::S2}),
                  .name = {.en = "GIRAFFE", .ru = "ЖИРАФ"},
                  .counter = Plain<TextCounterController>(),
                  .playScale = 0.8f},
        .chased = Character<Level8_BallController>({.rig = "ball", .zoom = 0.85f}),
        .items = {DroppedItem({.image = "item_1"}), DroppedItem({.image = "item_2", .hop = {150, 40}}),
                  DroppedItem({.image = "item_3", .hop = {-140, -70}})},
    });
    AddClouds();
    AddButterfly();
}

}  // namespace zimblora
