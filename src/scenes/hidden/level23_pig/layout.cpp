/*
 * Puts together the pig level, where patches of mud cover mostly vegetables and sometimes a worm.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level23_pig/level23.h"

namespace zimblora {
namespace {

constexpr float kSpotZoom = 2.8f;  // a spot grows to half its size at most

// Gives a patch the template that GenerateDirtySpot instantiates when the patch splashes.
void FinishPatch(Level23_Dirty& patch) {
    patch.prefab_DirtySpot = Plain<Level23_DirtySpot>([](Level23_DirtySpot& spot) {
        // The image is only provisional, as Level23_DirtySpot::OnBegin draws one for each spot.
        spot.selfSprite = AddSprite(spot.object(), {.image = "dirt_4", .zoom = kSpotZoom});
    });
}

}  // namespace

void BuildLevel23() {
    BuildHiddenLevel({
        .general = Plain<Level23_General>(),
        .level = {.animal = Character<Level23_PigController>({.rig = "pig", .steps = STEP_SOUND::S2}),
                  .name = {.ru = "ХРЮШКА"}},
        .controller = Plain<Level23_DirtyController>(),
        .covers = {Cover<Level23_Dirty>("dirt_1", FinishPatch)},
        .objects = Mostly(HiddenThing<Level23_Vegitables>("veg_1"), HiddenAnimal({.rig = "worm"})),
    });
    AddClouds();
}

}  // namespace zimblora
