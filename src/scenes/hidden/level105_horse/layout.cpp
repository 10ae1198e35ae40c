/*
 * Assembles the horse's level, in which each flower gets three animal templates to choose from,
 * and adds clouds and a butterfly.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level105_horse/level105.h"

namespace zimblora {
namespace {

// The flower multiplies the animal's scale by kAnimalScale when it seats it, so the division here
// cancels out: 0.375 * 2 leaves 0.75.
constexpr float kAnimalZoom = 0.75f / Level105_Flower::kAnimalScale;  // the petals show all round it

void FinishFlower(Level105_Flower& flower) {
    // OnShowStart picks one of these at random, so the list must not be empty.
    for (const char* rig : {"ladybird", "little_snail", "beetle"})
        flower.prefab_Animals.push_back(
            HiddenAnimal<Level105_FlowerAnimals>({.rig = rig, .zoom = kAnimalZoom, .offset = Vec2()}));
}

}  // namespace

void BuildLevel105() {
    BuildHiddenLevel({
        .general = Plain<Level105_General>(),
        .level = {.animal = Character<Level105_HorseController>({.rig = "horse", .steps = STEP_SOUND::S4}),
                  .hasBonusStage = true},
        .controller = Plain<Level105_GrassController>(),
        .covers = Covers<Level105_Grass>("grass_", 3),
        .objects = {HiddenThing<Level105_Flower>("flower_1", FinishFlower)},
        .objectCount = {4, 5},  // the flowers stay, and more would hide the digit
    });
    AddClouds();
    AddButterfly();
}

}  // namespace zimblora
