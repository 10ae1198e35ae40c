/*
 * Assembles the queen bee level from the shared drops layout, then adds the hive and three
 * wandering bees.
 */
#include "framework/util/useful_features.h"
#include "mechanics/layout/catching_layout.h"
#include "mechanics/layout/drops_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/drops/level104_queen_bee/level104.h"

namespace zimblora {
namespace {

constexpr float kHiveDepth = 4;
constexpr float kHiveReach = 155;      // to the right of its twig's foot, at the end of a swing
constexpr Vec3 kDoor{70, -126, 0.1f};  // behind the hive's wall, which has a hole for it

void AddHive() {
    SceneObject& hive = AddProp({.image = "hive", .at = {506, 22}, .depth = kHiveDepth}).object();
    // Keeps the whole swing in view on a narrow screen: with the right edge at 600, a hive at 506
    // moves to 445.
    hive.SetX(std::min(hive.X(), View().right() - kHiveReach));
    SceneObject& door = AddProp({.image = "hive_door"}).object();
    // Taken from the hive's final position, so it must come after the shift above. As a child the
    // door then swings with the hive.
    door.SetPosition(hive.Position() + kDoor);
    door.SetParent(&hive);
    // AddHoney reads pointDoor, so it has to be set before a jar is touched.
    hive.Add<Level104_BeeHouse>().pointDoor = door;
}

void AddHoneyItem(Level104_HoneyDrop& drop) {
    // The template shows a comb, and an item that turns out to be a jar changes its picture
    // itself.
    drop.prefab_Level104_HoneyItem = DroppedItem<Level104_HoneyItem>({.image = "honey_3", .hop = {-150, 40}});
}

}  // namespace

void BuildLevel104() {
    BuildDropsLevel({
        .general = Plain<Level104_General>(),
        .level = {.animal = Character<Level104_BeeController>({.rig = "queen_bee"}),
                  .name = {.en = "QUEEN BEE"}},
        .controller = Plain<Level104_HoneyController>(),
        .drop = Drop<Level104_HoneyDrop>({.falling = "honey_1", .landed = "honey_2", .restTime = 2.5f},
                                         AddHoneyItem),
        .step = Plain<Level104_HoneyDropPoint>(),
        .spacing = 165,
    });
    AddHive();
    AddWanderingFlyers({.image = "worker_bee", .count = 3});
}

}  // namespace zimblora
