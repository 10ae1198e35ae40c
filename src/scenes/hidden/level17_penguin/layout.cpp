/*
 * Builds the penguin level, with a chicken to dress and six garments to find. AddChicken runs
 * while the level object is being set up, so the level holds its link to the chicken from the
 * start. The chicken stays switched off until the level object calls MoveToStartPos.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/leaves_and_snow.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level17_penguin/level17.h"

namespace zimblora {
namespace {

using enum Level17_Clothing::CLOTHING_TYPE;

constexpr Vec3 kChickenPlace{40, -355, depth::kChased};  // clear of the next-level button

Level17_ChickenController& AddChicken(SceneObject& level) {
    SceneObject& root = level.AddChild("Chicken");
    // The level object takes an inactive root to mean that the chicken has not yet flown in.
    root.SetActive(false);
    auto& chicken = Character<Level17_ChickenController>({.rig = "chicken"}).BuildOn(root);
    chicken.isChangeDirection = false;  // its left boot stays on the left
    // The place belongs to the level and not to the chicken, so it stays put while the chicken
    // flies towards it.
    chicken.chickenStartPosGO = level.AddChild("ChickenPlace", kChickenPlace);
    // The markers are made on the chicken itself, one for each kind that FittingOf knows.
    chicken.posBootLeftGO = AddGarmentMarker(chicken, "BootLeft");
    chicken.posBootRightGO = AddGarmentMarker(chicken, "BootRight");
    chicken.posMittenLeftGO = AddGarmentMarker(chicken, "MittenLeft");
    chicken.posMittenRightGO = AddGarmentMarker(chicken, "MittenRight");
    chicken.posScraftGO = AddGarmentMarker(chicken, "Scarf");
    chicken.posHatGO = AddGarmentMarker(chicken, "Hat");
    return chicken;
}

}  // namespace

// Six objects from a list of six, each used once, mean that every garment turns up and the chicken
// can be fully dressed.
void BuildLevel17() {
    BuildHiddenLevel({
        .general = Plain<Level17_General>(
            [](auto& level) { level.script_Level17_ChickenController = AddChicken(level.object()); }),
        .level = {.animal = Character<Level17_PenguinController>({.rig = "penguin", .steps = STEP_SOUND::S4}),
                  .name = {.en = "PENGUIN", .ru = "ПИНГВИН"},
                  .start = {-160, -365}},
        .controller = Plain<Level17_SnowflakeController>(),
        .covers = Covers<Level17_Snowflake>("snowflake_", 3),
        .objects = {Garment<Level17_Clothing>("boot_left", boot_left),
                    Garment<Level17_Clothing>("boot_right", boot_right),
                    Garment<Level17_Clothing>("mitten_left", mitten_left),
                    Garment<Level17_Clothing>("mitten_right", mitten_right),
                    Garment<Level17_Clothing>("scarf", scarf), Garment<Level17_Clothing>("hat", hat)},
        .objectCount = {6, 6},
        .isEachObjectOnce = true,
    });
    // The first fall has 12 to 16 flakes, and later ones bring 3 to 5 at a time.
    AddParticles<WinterSnowflake>(
        {.image = "snow_1", .firstCount = {12, 16}, .count = {3, 5}, .interval = {2, 4}});
}

}  // namespace zimblora
