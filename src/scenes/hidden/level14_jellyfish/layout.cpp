/*
 * Builds the jellyfish level from templates, then adds the weeds, fish and bubbles around it. The
 * level object and its counter both come out of BuildHiddenLevel, so they can be joined only after
 * it returns.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "mechanics/scenery/sea_animals_step.h"
#include "scenes/hidden/level14_jellyfish/jellyfish.h"
#include "scenes/hidden/level14_jellyfish/level14.h"

namespace zimblora {

void BuildLevel14() {
    // Pearls fill three of the five entries below, against one for the fish and one for the crab.
    const auto pearl = HiddenThing<Level14_Pearl>("pearl_1");
    const BuiltFallingLevel level = BuildHiddenLevel({
        .general = Plain<Level14_General>(),
        .level = {.animal = Character<Level14_JellyfishController>({.rig = "jellyfish"}),
                  .name = {.en = "JELLYFISH", .ru = "МЕДУЗА"},
                  .footprint = SeaFootprint(),
                  .counter = Plain<Level14_TextCounter>([](Level14_TextCounter& counter) {
                      // Target reads the position of this icon, so the counter needs it before the
                      // first pearl is collected.
                      counter.pearlGO = counter.object().FindChild("Icon");
                  })},
        .controller = Plain<Level14_ShellController>(),
        .covers = {Cover<Level14_Shell>("shell_1")},
        .objects = {pearl, pearl, pearl,
                    HiddenAnimal<Level14_Fish, Level14_FishAnim>({.rig = "fish", .offset = Vec2()}),
                    Figure<Level14_Crab>({.rig = "crab"})},
    });
    // OnObjectTouch uses this link without a check, so it must be set before play. The cast to a
    // reference throws if the level object is of another type.
    dynamic_cast<Level14_General&>(level.general).script_Level14_TextCounter =
        level.general.object().GetInTree<Level14_TextCounter>();

    AddSwayingProp({.image = "weed", .at = {176, 900}}, {.angle = {6, 10}});
    AddSwayingProp({.image = "weed", .at = {606, 880}, .isMirrored = true}, {.angle = {6, 10}});
    AddFishLanes({.image = "fish_1", .lanes = {190}});
    AddFishLanes({.image = "fish_2", .lanes = {400}});
    AddFishLanes({.image = "fish_3", .lanes = {640}, .gap = {500, 700}});
    AddBubbles();
}

}  // namespace zimblora
