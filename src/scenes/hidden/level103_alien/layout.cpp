/*
 * Assembles the alien's level: the shared builder gets the general, the animal, asteroid covers
 * and microbes, then a rocket and turning twinkles are added as scenery. The saucer goes to the
 * general as a builder function, which its pool uses once a touch needs a saucer.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level103_alien/level103.h"

namespace zimblora {
namespace {

constexpr Vec2 kTwinkles[] = {{60, 120}, {190, 150}, {420, 70}, {590, 290}, {170, 430}, {710, 400}};

// The size getter is given the sprite because Level103_Ufo::Size() measures through it, and both
// the start point and the hover height depend on that size.
Level103_Ufo& Saucer(SceneObject& root) {
    auto& saucer = root.Add<Level103_Ufo>();
    saucer.script_objectSizeGetter = root.Add<objectSizeGetter>();
    saucer.script_objectSizeGetter->spritesArray = {AddSprite(root, {.image = "ufo"})};
    return saucer;
}

}  // namespace

void BuildLevel103() {
    BuildHiddenLevel({
        .general = Plain<Level103_General>([](Level103_General& general) { general.prefab_Ufo = &Saucer; }),
        .level = {.animal = Character<Level103_AlienController>({.rig = "alien", .steps = STEP_SOUND::S1}),
                  .hasBonusStage = true},
        .controller = Plain<Level103_AsteroidController>(),
        .covers = Covers<Level103_Asteroid>("asteroid_", 3),
        // Counted as little animals, the microbes peek out too.
        .objects = {HiddenThing<Level103_Microbe>(
            "alien_1",
            [](Level103_Microbe& microbe) { microbe.hidenType = FallingHidenObject::HIDEN_TYPE::dinam; })},
        .objectCount = {5, 6},  // more saucers than that would hide the digit
        .coverScale = 0.8f,
    });
    Sprite& rocket = AddProp({.image = "rocket", .scale = 0.8f});
    // The sprite has to be set by the time OnBegin runs, since the start points are worked out
    // from its size.
    rocket.object().Add<Level103_Rocket>().selfSprite = rocket;
    for (const Vec2 at : kTwinkles)
        AddTurningProp({.image = "twinkle", .at = at, .depth = 9}, random::Float(5, 9));
}

}  // namespace zimblora
