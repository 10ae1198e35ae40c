/*
 * Puts together the emu level, with three or four eggs to find. Each egg is built with its crack,
 * its hatching animation and its chick already inside, and Level31_Egg brings these out one tap at
 * a time.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level31_emu/level31.h"

namespace zimblora {
namespace {

constexpr float kOverEgg = -0.002f;  // and under the pieces of its shell

void FillEgg(Level31_Egg& egg) {
    egg.hidenType = FallingHidenObject::HIDEN_TYPE::dinam;  // so that it may peek out from behind a stone

    // A lower depth is nearer, so the small negative offset draws the crack just over the egg.
    SceneObject& crack = egg.object().AddChild("Crack", {0, 0, kOverEgg});
    // Level31_Egg::Crack switches it on at the first tap.
    crack.SetActive(false);
    egg.spriteCrack = AddSprite(crack, {.image = "crack"});
    egg.eggCrackAnim = AddWaitingAnimation(egg.object(), {.rig = "hatching_egg"});

    SceneObject& chick = egg.object().AddChild("Chick", {0, 0, kOverEgg});
    // The chick is switched off before the animal is built on it, and stays so until
    // Level31_Egg::Hatch.
    chick.SetActive(false);
    egg.scriptLittleAnimal =
        HiddenAnimal<Level31_LittleAnimals>({.rig = "emu_chick", .zoom = 0.85f, .offset = Vec2()})
            .BuildOn(chick);
}

}  // namespace

void BuildLevel31() {
    BuildHiddenLevel({
        .general = Plain<Level31_General>(),
        .level = {.animal = Character<Level31_EmuController>(
                      {.rig = "emu", .zoom = 0.92f, .steps = STEP_SOUND::S1}),
                  .name = {.ru = "ЭМУ"}},
        .controller = Plain<Level31_LeafController>(),
        .covers = {Cover<Level31_Item>("leaf_2")},
        .objects = {HiddenThing<Level31_Egg>("egg", FillEgg)},
        .objectCount = {3, 4},
    });
    AddClouds();
}

}  // namespace zimblora
