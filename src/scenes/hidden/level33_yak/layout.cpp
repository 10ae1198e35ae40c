#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level33_yak/level33.h"

namespace zimblora {
namespace {

// It turns about its middle, and never sideways to face its way.
Template<FallingHidenObject> Butterfly(const std::string& rig) {
    return HiddenAnimal<Level33_Butterfly>({.rig = rig, .offset = Vec2()}, [](Level33_Butterfly& butterfly) {
        butterfly.script_AnimalsAnimation->isChangeDirection = false;
    });
}

}  // namespace

void BuildLevel33() {
    BuildHiddenLevel({
        .general = Plain<Level33_General>(),
        .level = {.animal = Character<Level33_YakController>({.rig = "yak", .steps = STEP_SOUND::S4}),
                  .name = {.en = "YAK", .ru = "ЯК"}},
        .controller = Plain<Level33_FlowerController>(),
        .covers = {Cover<Level33_Flower>("flower_1")},
        .objects = {Butterfly("butterfly"), Butterfly("peacock"), Butterfly("swallowtail")},
        .objectCount = {5, 6},  // the butterflies stay, and more would hide the letter
    });
    // Drifting clouds would cross in front of the trees.
    AddProp({.image = "cloud_1", .at = {330, 80}, .depth = 9});
    AddProp({.image = "cloud_3", .at = {640, 250}, .depth = 9});
    AddFallingLeaves({.pictures = 3});
}

}  // namespace zimblora
