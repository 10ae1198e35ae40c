/*
 * Builds the nutria level, where four or five dragonflies hide, and sets still clouds and swaying
 * reeds around it. The cover's picture here is only a starting one, since SetSelfObjectType
 * replaces it when the cover becomes a leaf or a lily.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level15_nutria/level15.h"

namespace zimblora {
void BuildLevel15() {
    BuildHiddenLevel({
        .general = Plain<Level15_General>(),
        .level = {.animal = Character<Level15_NutriaController>(
                      {.rig = "nutria", .offset = Vec2(12, 0), .steps = STEP_SOUND::S2}),
                  .name = {.en = "NUTRIA", .ru = "НУТРИЯ"}},
        .controller = Plain<Level15_LeafController>(),
        .covers = {Cover<Level15_Item>("item_2")},
        .objects = {HiddenAnimal<Level15_Dragonfly>({.rig = "dragonfly", .offset = Vec2()})},
        .objectCount = {4, 5},
    });
    // Drifting clouds would cross in front of the willow.
    AddProp({.image = "cloud_1", .at = {430, 110}, .depth = 9});
    AddProp({.image = "cloud_3", .at = {660, 330}, .depth = 9});
    AddSwayingProp({.image = "reed", .at = {140, 900}});
    AddSwayingProp({.image = "reed", .at = {640, 880}, .isMirrored = true});
    // Smaller and close to the mirrored reed, so that the right side has a pair of unequal size.
    AddSwayingProp({.image = "reed", .at = {585, 905}, .scale = 0.8f});
}

}  // namespace zimblora
