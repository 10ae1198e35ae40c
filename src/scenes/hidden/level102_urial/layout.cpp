#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level102_urial/level102.h"

namespace zimblora {

void BuildLevel102() {
    const auto seed = Plain<Level102_Seed>([](Level102_Seed& made) {
        made.flowerAnim = BoneAnimation::AddTo(made.object(), {.rig = "flower"});
    });
    BuildHiddenLevel({
        .general = Plain<Level102_General>(),
        .level = {.animal = Character<Level102_UrealController>({.rig = "urial", .steps = STEP_SOUND::S4}),
                  .name = {.en = "URIAL"}},
        .controller = Plain<Level102_StoneController>(),
        .covers = {Cover<Level102_Stone>("stone_1")},
        .objects = Mostly(seed, HiddenAnimal({.rig = "marmot"})),
        .objectCount = {7, 7},  // the flowers stay, and more would hide the letter
    });
    AddClouds();
    // Far birds glide as the clouds do, and so keep to the sky.
    AddClouds({.images = {"far_bird", "far_bird"}, .heights = {110, 170}, .speed = {0.4f, 0.7f}, .depth = 8});
}

}  // namespace zimblora
