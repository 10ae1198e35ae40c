/*
 * Assembles the ant level: cotton covers, four garments and two bees to find, and a chinchilla to
 * dress. The chinchilla is built along with the level component, which keeps the reference to it.
 * From there the garments fetch their wearer, and the level starts its walk.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/leaves_and_snow.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level101_ant/level101.h"

namespace zimblora {
namespace {

using enum Level101_Clothes::CLOTHING_TYPE;

// The chinchilla's walk ends here, since it is tweened from outside the view to its own place.
constexpr Vec3 kChinchillaPlace{-165, -190, depth::kChased};
// Small bolls, close together: the digit is short, and a bee that peeks out takes the place of a find.
constexpr float kCottonSpacing = 90;

// Listed twice among the objects, so up to two bees can turn up.
Template<Level101_BeeAnimal> Bee() { return HiddenAnimal<Level101_BeeAnimal>({.rig = "bee", .zoom = 0.85f}); }

Level101_ChinchillaController& AddChinchilla(SceneObject& level) {
    SceneObject& root = level.AddChild("Chinchilla", kChinchillaPlace);
    // The level reads an inactive chinchilla as one that has not walked in yet, so it must start
    // switched off.
    root.SetActive(false);
    auto& chinchilla = Character<Level101_ChinchillaController>({.rig = "chinchilla"}).BuildOn(root);
    // FittingOf hands these markers out, so a new kind of garment needs one here too.
    chinchilla.posBagGO = AddGarmentMarker(chinchilla, "Bag");
    chinchilla.posHatGO = AddGarmentMarker(chinchilla, "Hat");
    chinchilla.posGlassesGO = AddGarmentMarker(chinchilla, "Glasses");
    chinchilla.posBeadGO = AddGarmentMarker(chinchilla, "Bead");
    return chinchilla;
}

}  // namespace

void BuildLevel101() {
    // With isEachObjectOnce a garment does not turn up twice, which fits a chinchilla that wears
    // one of each.
    BuildHiddenLevel({
        .general = Plain<Level101_General>(
            [](auto& level) { level.script_Level101_ChinchillaController = AddChinchilla(level.object()); }),
        .level = {.animal = Character<Level101_AntController>({.rig = "ant", .steps = STEP_SOUND::S3}),
                  .hasBonusStage = true,
                  .start = {45, -375}},
        .controller = Plain<Level101_CottonController>(),
        .covers = Covers<Level101_Cotton>("cotton_", 3),
        .objects = {Garment<Level101_Clothes>("bag", bag), Garment<Level101_Clothes>("glasses", glasses),
                    Garment<Level101_Clothes>("hat", hat), Garment<Level101_Clothes>("bead", bead), Bee(),
                    Bee()},
        .isEachObjectOnce = true,
        .spacing = kCottonSpacing,
        .coverScale = 0.8f,
    });
    AddClouds({.heights = {30, 85}, .scale = 0.8f});  // above the daisies
    AddParticles<WinterSnowflake>({.image = "fluff", .firstCount = {4, 6}, .count = {1, 3}});
}

}  // namespace zimblora
