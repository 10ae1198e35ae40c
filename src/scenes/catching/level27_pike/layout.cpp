/*
 * Puts the river level together: the pike, the barrel with its spilling items, and a counter,
 * followed by bubbles, fish and weed. The barrel needs a finishing step, which gives it a separate
 * picture of its hollow.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "mechanics/scenery/sea_animals_step.h"
#include "scenes/catching/level27_pike/level27.h"

namespace zimblora {
namespace {

// Shared by the rig and the hollow, so that the two pictures stay in proportion.
constexpr float kBarrelZoom = 0.9f;
constexpr float kJustBehind = 0.01f;

void FinishBarrel(Level27_BarrelController& barrel) {
    // The child has to be kept in backImgGO, because GenerateItemType later hangs it on the
    // barrel's bone.
    barrel.backImgGO = barrel.object().AddChild("Hollow", {0, 0, kJustBehind});
    AddSprite(*barrel.backImgGO, {.image = "barrel_back", .zoom = kBarrelZoom});
}

}  // namespace

void BuildLevel27() {
    BuildCatchingLevel({
        .general = Plain<Level27_General>(),
        .level = {.animal = Character<Level27_PikeController>({.rig = "pike"}),
                  .name = {.ru = "ЩУКА"},
                  .footprint = SeaFootprint(),
                  .counter = Plain<Level27_TextCounter>()},
        .chased = Character<Level27_BarrelController>({.rig = "barrel", .zoom = kBarrelZoom}, FinishBarrel),
        .items = {DroppedItem<Level27_Item>({.image = "stone_1"})},
    });
    AddParticles<Level27_ParticlesBubble>(
        {.image = "bubble", .from = ParticlesGenerationController::SIDE_TYPE::down});
    AddFishLanes({.image = "fish_1", .lanes = {330}});
    AddFishLanes({.image = "fish_2", .lanes = {540, 760}});
    AddFishLanes({.image = "fish_3", .lanes = {660}});
    AddSwayingProp({.image = "weed", .at = {146, 890}});
    AddSwayingProp({.image = "weed", .at = {610, 884}, .isMirrored = true});
}

}  // namespace zimblora
