/*
 * Assembles the zebra level, with a bonus stage, from the shared drops layout, and gives its drop
 * a splash that waits inactive.
 */
#include "mechanics/layout/drops_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/drops/level9_zebra/level9.h"

namespace zimblora {
namespace {

void AddSplash(Level9_Water& drop) {
    BoneAnimation& splash = AddWaitingAnimation(drop.object(), {.rig = "splash"});
    splash.object().SetZ(-10);  // over the zebra, which is on top of the drop by then
    // The splash's OnBegin uses selfAnim, so it is filled in here, while the splash is still
    // waiting.
    splash.object().Add<Level9_DropBang>().selfAnim = splash;
    // The drop needs this reference to release the splash on contact.
    drop.dropBangGO = splash.object();
}

}  // namespace

void BuildLevel9() {
    BuildDropsLevel({
        .general = Plain<Level9_General>(),
        .level = {.animal = Character<Level9_ZebraController>({.rig = "zebra", .steps = STEP_SOUND::S2}),
                  .name = {.en = "ZEBRA", .ru = "ЗЕБРА"},
                  .hasBonusStage = true},
        .controller = Plain<Level9_DropController>(),
        .drop = Drop<Level9_Water>({}, AddSplash),
    });
    AddClouds();
    AddSwayingProp({.image = "nest", .at = {128, 388}});
}

}  // namespace zimblora
