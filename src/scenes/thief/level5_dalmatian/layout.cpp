/*
 * Builds the dalmatian's scene with two thieves, a cat and a mouse, that share one class and
 * differ only in their rig. No spacing is given, so the layout's default holds. A swaying lamp is
 * the only scenery.
 */
#include "mechanics/layout/thief_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/thief/level5_dalmatian/level5.h"

namespace zimblora {

void BuildLevel5() {
    BuildThiefLevel({
        .general = Plain<Level5_General>(),
        .level = {.animal = Character<Level5_DogController>({.rig = "dalmatian", .steps = STEP_SOUND::S1}),
                  .name = {.en = "DOG", .ru = "ДАЛМАТИН"},
                  .hasBonusStage = true},
        .controller = Plain<Level5_FoodController>(),
        .food = Food<Level5_Food>("meat_1"),
        .thieves = {Thief<Level5_LittleAnimal>({.rig = "thief_cat"}),
                    Thief<Level5_LittleAnimal>({.rig = "thief_mouse"})},
    });
    AddSwayingProp({.image = "lamp", .at = {384, 0}});
}

}  // namespace zimblora
