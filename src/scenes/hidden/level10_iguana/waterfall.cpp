/*
 * Sends sheets of water down from posFrom to posTo, drawing them from an object pool. FallTimer
 * launches a sheet and schedules its own next run, and the sheet goes back to the pool when its
 * move ends.
 */
#include "scenes/hidden/level10_iguana/waterfall.h"

#include "framework/images/sprite_textures_controller.h"

namespace zimblora {
namespace {

constexpr float kSheetInterval = 2;
constexpr float kFadeInTime = 1;
constexpr float kFadeOutTime = 2;

}  // namespace

void Level10_Water::OnBegin() { SpriteTexturesController::ChangeTextures(selfSprite->object()); }

void Level10_Water::Move(Vec2 from, Vec2 to) {
    OnColorUpdate(0);
    object().SetPosition({from, 0});
    SetColor(0, 1, kFadeInTime, 0, Ease::easeInOutSine);
    // The fade out waits for the fade in, and 1 + 2 seconds fill the whole move. With a launch
    // every 2 seconds, a new sheet appears during the last second of the one before.
    SetColor(1, 0, kFadeOutTime, kFadeInTime, Ease::easeInOutSine);
    tween::MoveTo(object(), {.x = to.x,
                             .y = to.y,
                             .time = kFadeInTime + kFadeOutTime,
                             .ease = Ease::linear,
                             .onComplete = "OnMoveComplete"});
}

void Level10_Water::SetColor(float from, float to, float time, float delay, Ease ease) {
    tween::ValueTo(
        object(),
        {.from = from, .to = to, .time = time, .delay = delay, .ease = ease, .onUpdate = "OnColorUpdate"});
}

void Level10_WaterfallController::FallTimer() {
    getObject<Level10_Water>().Move(posFrom->Position(), posTo->Position());
    Invoke("FallTimer", kSheetInterval);
}

}  // namespace zimblora
