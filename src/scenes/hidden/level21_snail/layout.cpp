/*
 * Builds the snail level, in which puddles cover seeds and a little frog. The two helpers finish
 * templates: one equips a puddle with its splash, the other gives a seed its mushroom. Clouds and
 * floating leaves are added after the level is built.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level21_snail/level21.h"

namespace zimblora {
namespace {

constexpr Vec3 kMushroomFoot{0, -50, 0};
constexpr Vec2 kFloatingLeaves[] = {{150, 770}, {610, 742}, {560, 800}};

void FinishPuddle(Level21_Water& puddle) {
    puddle.showType = FallingItems::SHOW_TYPE::scale;
    puddle.IsRotateItem = false;
    // The splash is prepared with the puddle and waits there until it is played.
    puddle.waterBangAnim = AddWaitingAnimation(puddle.object(), {.rig = "splash", .zoom = 1.3f});
}

void AddMushroom(Level21_Seed& seed) {
    seed.spriteMuchroom =
        AddSprite(seed.object().AddChild("Mushroom", kMushroomFoot), {.image = "muchroom_1"});
    // At zero scale the mushroom is there but cannot be seen, so it has to be scaled up to appear.
    seed.spriteMuchroom->scale = Vec2(0);
}

}  // namespace

void BuildLevel21() {
    // A seed of each kind, and one frog.
    std::vector<Template<FallingHidenObject>> objects{HiddenAnimal({.rig = "little_frog", .zoom = 0.85f})};
    // The entries are alike, and their number follows kKinds.
    for (int i = 0; i < Level21_Seed::kKinds; ++i)
        objects.push_back(HiddenThing<Level21_Seed>("seed_1", AddMushroom));

    BuildHiddenLevel({
        .general = Plain<Level21_General>(),
        .level = {.animal = Character<Level21_SnailController>({.rig = "snail"}), .name = {.ru = "УЛИТКА"}},
        .controller = Plain<Level21_WaterController>(),
        .covers = Covers<Level21_Water>("water_", 3, FinishPuddle),
        .objects = objects,
        .isEachObjectOnce = true,
    });
    AddClouds({.heights = {40, 120}});  // above the birches
    // The number goes up before use, so the three places get leaf_1 to leaf_3 in order.
    for (int n = 0; const Vec2 at : kFloatingLeaves)
        AddProp({.image = Numbered("leaf_", ++n), .at = at}).object().Add<Level21_Leaf>();
}

}  // namespace zimblora
