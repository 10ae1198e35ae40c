/*
 * Builds the deer level, whose sock drops three kinds of present. All three share one class, so a
 * helper makes each template and stamps it with its type. Snowflakes are added last.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/leaves_and_snow.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level30_deer/level30.h"
#include "scenes/catching/level30_deer/toy.h"

namespace zimblora {
namespace {

constexpr float kLoopHeight = 48;
constexpr Vec2 kCandyHop{120, 50};  // away from the toys that stay, which would take its tap

// The type is captured by value, since the lambda may run after this function has returned. It
// must be set before OnBegin, which chooses the picture by it.
Template<Level30_Toy> Toy(Level30_Toy::TOY_TYPE type, const DroppedItemLayout& layout) {
    return DroppedItem<Level30_Toy>(layout, [type](Level30_Toy& toy) {
        toy.selfType = type;
        // The ball swings about this point, so its height is scaled with the item's picture.
        toy.rotationPointGO = toy.object().AddChild("Loop", {0, kLoopHeight * kItemZoom, 0});
    });
}

}  // namespace

void BuildLevel30() {
    using enum Level30_Toy::TOY_TYPE;
    BuildCatchingLevel({
        .general = Plain<Level30_General>(),
        .level = {.animal = Character<Level30_DeerController>({.rig = "deer", .steps = STEP_SOUND::S2}),
                  .name = {.ru = "ОЛЕНЬ"},
                  .hasBonusStage = true,
                  .start = {-20, -365}},
        .chased = Character<Level30_SockController>({.rig = "sock", .zoom = 0.85f}),
        .items = {Toy(bell, {.image = "bell"}), Toy(ball, {.image = "ball_1"}),
                  Toy(candy, {.image = "candy_2", .hop = kCandyHop})},
    });
    AddParticles<WinterSnowflake>(
        {.image = "snowflake", .firstCount = {10, 14}, .count = {2, 5}, .interval = {4, 7}});
}

}  // namespace zimblora
