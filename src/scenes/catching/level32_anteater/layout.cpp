/*
 * Sets up the desert level, with an anteater, an ant and fruit to drop, then adds clouds and a
 * tumbleweed that keeps crossing the view.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level32_anteater/level32.h"

namespace zimblora {
namespace {

// It bounces along the sand, from well beyond one side of the view to well beyond the other.
void AddTumbleweed() {
    SceneObject& weed = AddTurningProp({.image = "tumbleweed", .at = {-200, 770}}, 3).object();
    SceneObject& wind = NewObject("Wind");
    // Two objects share the motion: the weed bobs up and down while its parent carries it
    // sideways. Neither tween then has to know of the other, and each can loop at its own pace.
    weed.SetParent(&wind);
    tween::MoveTo(weed,
                  {.y = weed.Y() + 22, .time = 0.5f, .ease = Ease::easeOutQuad, .loop = Loop::pingPong});
    // At 80 a second, 1400 takes 17.5 seconds, after which the loop starts over from the first
    // side.
    tween::MoveTo(wind, {.x = 1400, .speed = 80, .ease = Ease::linear, .loop = Loop::loop});
}

}  // namespace

void BuildLevel32() {
    BuildCatchingLevel({
        .general = Plain<Level32_General>(),
        .level = {.animal = Character<Level32_YurumiController>({.rig = "anteater", .steps = STEP_SOUND::S4}),
                  .name = {.ru = "ЮРУМИ"},
                  .hasBonusStage = true},
        .chased = Character<Level32_AntController>({.rig = "ant", .zoom = 0.85f}),
        .items = {DroppedItem<Level32_FoodItem>({.image = "fruit_1"})},
    });
    AddClouds({.images = {"cloud_1", "cloud_2"}});
    AddTumbleweed();
}

}  // namespace zimblora
