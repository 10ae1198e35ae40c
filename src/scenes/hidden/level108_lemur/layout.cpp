/*
 * Assembles the lemur's level and the parts special to it: the chest, the bullet template and the
 * cannon's muzzle. FinishLevel hangs the chest and the template on the general, which uses them
 * when items are touched. The chest's slots come from markers in its own drawing.
 */
#include "framework/images/sprite_textures_controller.h"
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level108_lemur/level108.h"

namespace zimblora {
namespace {

constexpr Vec3 kBoxPlace{0, -370, 0.5f};  // behind everything that flies into it
constexpr Vec3 kMuzzle{46, 38, -0.5f};
constexpr float kSlotScale = 0.75f;  // an item takes this scale under a slot that has it too

Level108_BoxController& AddBox(SceneObject& level) {
    SceneObject& root = level.AddChild("Box", kBoxPlace);
    BoneAnimation& drawing = BoneAnimation::AddTo(root, {.rig = "box"});
    root.Add<SpriteTexturesController>();
    auto& box = root.Add<Level108_BoxController>();
    box.script_objectSizeGetter = root.Add<objectSizeGetter>();
    // The chest measures itself through this in OnBegin to find its resting place, so the drawing
    // must be known by then.
    box.script_objectSizeGetter->selfAnim = drawing;
    box.ItemPointContainerGO = root.AddChild("Slots");
    for (const auto& slot : drawing.AddMarkers("Slot")) {
        // The controller collects its slots from the container's tree, so a marker left under the
        // drawing would not be filled. The scale is set after the move, and so applies under the
        // new parent.
        slot->SetParent(box.ItemPointContainerGO.get());
        slot->SetScale(kSlotScale);
    }
    return box;
}

void FinishLevel(Level108_General& level) {
    level.script_Level14_BoxController = AddBox(level.object());
    // The bullet needs its sprite in Move, where the picture's height decides how far it must fly
    // to leave the view.
    level.prefab_Bullet = Plain<Level108_Bullet>([](Level108_Bullet& bullet) {
        bullet.selfSprite = AddSprite(bullet.object(), {.image = "bullet", .zoom = 1.5f});
    });
}

// Added whatever the item's picture, because any item may be drawn as the cannon, and Fire reads
// the muzzle's position.
void AddMuzzle(Level108_Item& item) { item.bulletPointGO = item.object().AddChild("Muzzle", kMuzzle); }

}  // namespace

void BuildLevel108() {
    BuildHiddenLevel({
        .general = Plain<Level108_General>(FinishLevel),
        .level = {.animal = Character<Level108_LemurController>(
                      {.rig = "lemur", .zoom = 0.92f, .offset = Vec2(16, 0), .steps = STEP_SOUND::S3}),
                  .name = {.en = "LEMUR"},
                  .start = {100, -350}},
        .controller = Plain<Level108_MapController>(),
        .covers = Covers<Level108_Map>("map_", 3),
        .objects = {HiddenThing<Level108_Item>("item_1", AddMuzzle)},
        .coverScale = 0.8f,
    });

    AddClouds({.heights = {30, 95}, .scale = 0.8f});  // above the palms
    AddCrossingFlyers({.image = "gull", .count = 2});
}

}  // namespace zimblora
