/*
 * Swaps in the button's image, puts it in its top corner and slides it on request, with isShow
 * making a repeated Show or Hide do nothing.
 */
#include "framework/hud/game_buttons.h"

#include "framework/hud/screen_edges.h"
#include "framework/images/sprite_textures_controller.h"

namespace zimblora {
namespace {

constexpr float kSlideSpeed = 200;
constexpr float kLocalDepth = 5;

}  // namespace

void GameButtons::OnCreate() { SpriteTexturesController::ChangeTextures(object()); }

void GameButtons::OnBegin() {
    ButtonsMain::OnBegin();
    SetPosition();
}

void GameButtons::SetPosition() {
    if (buttonType == POPUP_BUTTONS_TYPE::none) return;
    const Vec2 corner = (UsefulFeatures::CameraSize() - selfSprite->Bounds().size) / 2.f - kEdgeMargin;
    object().SetLocalPosition(
        {buttonType == POPUP_BUTTONS_TYPE::skip ? corner.x : -corner.x, corner.y, kLocalDepth});
}

// Returns to the corner first, since a stopped slide can leave the button part way, and MoveFrom
// ends where it stands.
void GameButtons::Show() {
    if (std::exchange(isShow, true)) return;
    isDisable = false;
    tween::Stop(object());
    SetPosition();
    tween::MoveFrom(object(),
                    {.y = HiddenY(), .speed = kSlideSpeed, .ease = Ease::easeOutBack, .local = true});
}

void GameButtons::Hide() {
    if (!std::exchange(isShow, false)) return;
    isDisable = true;
    tween::Stop(object());
    tween::MoveTo(object(), {.y = HiddenY(), .speed = kSlideSpeed, .ease = Ease::easeInBack, .local = true});
}

// With a view 1000 high and a sprite 100 high, the centre goes to 550, so the lower edge is level
// with the view's top.
float GameButtons::HiddenY() const { return (UsefulFeatures::CameraSize().y + selfSprite->Size().y) / 2; }

}  // namespace zimblora
