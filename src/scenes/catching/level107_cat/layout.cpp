/*
 * Describes the cat's level for BuildCatchingLevel, with cheese as the one kind of item the mouse
 * drops, then adds the kitchen's moving props.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level107_cat/level107.h"

namespace zimblora {

void BuildLevel107() {
    BuildCatchingLevel({
        .general = Plain<Level107_General>(),
        .level = {.animal = Character<Level107_CatController>({.rig = "cat", .steps = STEP_SOUND::S1}),
                  .name = {.en = "CAT"},
                  .hasBonusStage = true},
        .chased = Character<Level107_MouseController>({.rig = "mouse", .zoom = 0.8f}),
        .items = {DroppedItem<Level107_MouseItem>({.image = "cheese"})},
    });
    AddSwayingProp({.image = "lamp", .at = {384, -4}});
    // The steam brings its own ranges of angle and time, where the lamp takes the defaults.
    AddSwayingProp({.image = "steam", .at = {92, 390}}, {.angle = {6, 10}, .time = {1, 1.6f}});
}

}  // namespace zimblora
