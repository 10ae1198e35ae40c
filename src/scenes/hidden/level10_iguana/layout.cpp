/*
 * Assembles the iguana's level: a path of stones as covers, three finds under them, clouds and a
 * waterfall. The stones and finds go through the shared builder, while the waterfall is a separate
 * object that gets a sheet to copy and two end points.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level10_iguana/finds.h"
#include "scenes/hidden/level10_iguana/level10.h"
#include "scenes/hidden/level10_iguana/waterfall.h"

namespace zimblora {
namespace {

// Small stones, close together: three targets need a path of at least twelve in Russian.
constexpr float kStoneSpacing = 100;

// Rotation is off because the path controller gives each stone the angle of its place on the path.
void FinishStone(Level10_Path& stone) {
    stone.showType = FallingItems::SHOW_TYPE::scale;
    stone.IsRotateItem = false;
}

// Find must have a selfAnim member. The flag has none, so it is made with HiddenThing directly.
// The rig's name is captured by value because the function may run after this call has returned.
template <class Find>
Template<Find> Animated(const std::string& image, const std::string& rig) {
    return HiddenThing<Find>(
        image, [rig](Find& find) { find.selfAnim = AddWaitingAnimation(find.object(), {.rig = rig}); });
}

Level10_Water& WaterSheet(SceneObject& root) {
    auto& sheet = root.Add<Level10_Water>();
    sheet.selfSprite = AddSprite(root.AddChild("Picture", {0, 0, depth::kScenery}), {.image = "water"});
    return sheet;
}

// Both ends share the same x, so the water runs straight down the background, from 290 to 620.
void AddWaterfall() {
    SceneObject& root = NewObject("Waterfall");
    auto& waterfall = root.Add<Level10_WaterfallController>();
    waterfall.prefabObject = &WaterSheet;
    waterfall.posFrom = root.AddChild("From", OnBackground({384, 290}, 0));
    waterfall.posTo = root.AddChild("To", OnBackground({384, 620}, 0));
}

}  // namespace

void BuildLevel10() {
    // Three targets and three finds, each used once, have to match: a further target would get an
    // empty prefab from Level10_General. The path controller keeps to this by dropping one target
    // when it adds the last stone.
    BuildHiddenLevel({
        .general = Plain<Level10_General>(),
        .level = {.animal = Character<Level10_IguanaController>(
                      {.rig = "iguana", .offset = Vec2(20, 0), .steps = STEP_SOUND::S2}),
                  .name = {.en = "IGUANA", .ru = "ИГУАНА"}},
        .controller = Plain<Level10_PathController>(),
        .covers = {Cover<Level10_Path>("step_1", FinishStone)},
        .objects = {Animated<Level10_Barrel>("barrel", "barrel_burst"),
                    Animated<Level10_Box>("box", "open_box"), HiddenThing<Level10_Flag>("flag")},
        .objectCount = {3, 3},
        .isEachObjectOnce = true,
        .spacing = kStoneSpacing,
        .coverScale = 0.8f,
    });
    AddClouds({.heights = {40, 110}, .scale = 0.8f});
    AddWaterfall();
}

}  // namespace zimblora
