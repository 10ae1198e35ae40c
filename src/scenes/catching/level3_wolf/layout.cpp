/*
 * Sets up the wolf level, with a rabbit that drops balloons, and adds falling leaves. A finishing
 * step adjusts each balloon's scale, because balloons grow into place by a tween of their own.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level3_wolf/level3.h"

namespace zimblora {
namespace {

void FinishBalloon(Level3_RabbitItem& balloon) {
    balloon.selfSprite->scale = Vec2(1 / kItemZoom);  // unlike other items, it swells to its full scale
    // Looked up once while the balloon is built, and kept for whoever needs its size later.
    balloon.script_objectSizeGetter = balloon.object().Get<objectSizeGetter>();
}

}  // namespace

void BuildLevel3() {
    BuildCatchingLevel({
        .general = Plain<Level3_General>(),
        .level = {.animal = Character<Level3_WolfController>({.rig = "wolf", .steps = STEP_SOUND::S1}),
                  .name = {.en = "WOLF", .ru = "ВОЛК"},
                  .hasBonusStage = true},
        .chased = Character<Level3_RabbitController>({.rig = "rabbit", .zoom = 0.85f}),
        .items = {DroppedItem<Level3_RabbitItem>({.image = "ball_1"}, FinishBalloon)},
    });
    AddFallingLeaves({.pictures = 3});
}

}  // namespace zimblora
