#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level25_turtle/level25.h"
#include "scenes/hidden/level25_turtle/rake.h"

namespace zimblora {
namespace {

// Only the crab peeks out from under a star.
void LieStill(FallingHidenObject& toy) { toy.hidenType = FallingHidenObject::HIDEN_TYPE::stat; }

void FinishRake(Level25_Rake& rake) {
    LieStill(rake);
    rake.script_ObjectPoolController =
        rake.object().Add<ObjectPoolController>(Plain<Level25_RakeStrip>([](Level25_RakeStrip& strip) {
            strip.selfSprite = AddSprite(strip.object(), {.image = "rake_strip"});
        }));
}

}  // namespace

void BuildLevel25() {
    const auto coconut = HiddenThing<Level25_Coconut>("coconut");
    const auto ball = Figure<Level25_Ball>({.rig = "ball"}, LieStill);
    const auto slipper = Figure<Level25_Slipper>({.rig = "slipper"}, LieStill);
    // The crab stands ahead of its point, so that its eyes show beside the star when it peeks.
    const auto crab = Figure<Level25_Crab>({.rig = "crab", .offset = {0, 68}});
    BuildHiddenLevel({
        .general = Plain<Level25_General>(),
        .level = {.animal = Character<Level25_TurtleController>({.rig = "turtle", .steps = STEP_SOUND::S2}),
                  .name = {.ru = "ЧЕРЕПАХА"}},
        .controller = Plain<Level25_StarController>(),
        .covers = {Cover<Level25_SeaStar>("star_1")},
        // The rake and the wheel stay on the letter, so there is one of each.
        .objects = {Figure<Level25_Rake>({.rig = "rake"}, FinishRake), HiddenThing<Level25_Whell>("wheel"),
                    ball, slipper, slipper, crab, crab, coconut, coconut},
        .isEachObjectOnce = true,
    });
    AddProp({.image = "sea", .at = {372, 170}, .depth = 9}).object().Add<Level25_Sea>();
}

}  // namespace zimblora
