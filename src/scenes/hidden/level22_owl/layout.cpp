/*
 * Puts together the owl level: fallen stars cover a frog, a bunny and a hoglet, and five fireflies
 * wander over the scene.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level22_owl/level22.h"

namespace zimblora {

void BuildLevel22() {
    // The level needs its counter, because Level22_LittleAnimal::OnTap reaches it through
    // TextCounterController::instance.
    BuildHiddenLevel({
        .general = Plain<Level22_General>(),
        .level = {.animal = Character<Level22_OwlController>({.rig = "owl", .steps = STEP_SOUND::S3}),
                  .name = {.en = "OWL", .ru = "ФИЛИН"},
                  .counter = Plain<TextCounterController>(),
                  .hasBonusStage = true},
        .controller = Plain<Level22_StarController>(),
        .covers = {Cover<Level22_Star>("star_1")},
        .objects = {HiddenAnimal<Level22_LittleAnimal>({.rig = "frog"}),
                    HiddenAnimal<Level22_LittleAnimal>({.rig = "bunny"}),
                    HiddenAnimal<Level22_LittleAnimal>({.rig = "hoglet"})},
    });
    AddWanderingFlyers({.image = "firefly", .count = 5});
}

}  // namespace zimblora
