/*
 * Describes the fox's level for BuildCatchingLevel, with eggs as the hen's only drop, and adds
 * clouds and falling leaves. FinishEgg gives each egg its hatching animation and the template for
 * its chick.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level13_fox/egg.h"
#include "scenes/catching/level13_fox/level13.h"

namespace zimblora {
namespace {

void FinishEgg(Level13_Egg& egg) {
    egg.selfAnim = AddWaitingAnimation(egg.object(), {.rig = "hatching_egg", .zoom = kItemZoom});
    // The chick is set down a little low, so its drawing is raised to sit inside the shell.
    egg.prefab_ChickenController = Character<Level13_LittleChickenController>(
        {.rig = "little_chick", .zoom = 0.8f, .offset = Vec2(0, 22)});
}

}  // namespace

void BuildLevel13() {
    // The egg relies on two settings here. The counter is there for it to increase, and the
    // picture on a child can be hidden while the egg itself stays active to hatch.
    BuildCatchingLevel({
        .general = Plain<Level13_General>(),
        .level = {.animal = Character<Level13_FoxController>({.rig = "fox", .steps = STEP_SOUND::S1}),
                  .name = {.en = "FOX", .ru = "ЛИСА"},
                  .counter = Plain<TextCounterController>(),
                  .hasBonusStage = true},
        .chased = Character<Level13_ChickenController>({.rig = "hen", .zoom = 0.85f}),
        .items = {DroppedItem<Level13_Egg>({.image = "egg_1", .isSpriteOnChild = true}, FinishEgg)},
    });
    AddClouds();
    AddParticles<Level13_SmallLeaf>({.image = "leaf_1", .zoom = 2});
}

}  // namespace zimblora
