/*
 * Places a level's two kinds of button, then slides the next-level one in and out. Each slide
 * names the handler to run at its end, and that handler flips isDisable and the animation, so a
 * button on its way in is not enabled before it arrives.
 */
#include "framework/hud/popup_buttons.h"

#include "framework/hud/screen_edges.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/level/depths.h"

namespace zimblora {
namespace {

constexpr float kNextMargin = 50;
constexpr float kSlideSpeed = 300;

}  // namespace

void PopUp_Buttons::OnCreate() { SpriteTexturesController::ChangeTextures(object()); }

void PopUp_Buttons::OnBegin() {
    ButtonsMain::OnBegin();
    SetPosition();
}

const Renderer& PopUp_Buttons::ButtonMesh() const {
    if (!buttonMesh) buttonMesh = object().Get<Renderer>();
    return *buttonMesh;
}

void PopUp_Buttons::SetPosition() {
    const Vec2 half = HalfSize();
    if (buttonType == POPUP_BUTTONS_TYPE::menu) {
        object().SetPosition({View().left() + half.x + kEdgeMargin, SafeTop() - half.y, depth::kButtons});
    } else if (buttonType == POPUP_BUTTONS_TYPE::next_level) {
        // OnButtonShow clears this once the slide in has ended.
        isDisable = true;
        object().SetPosition(
            {View().right() - half.x - kNextMargin, View().bottom() - half.y, depth::kButtons});
    }
}

// With the view's bottom at -500 and a half height of 40, the centre rises to -410, leaving 50
// below the button.
void PopUp_Buttons::Show(float delay) {
    tween::MoveTo(object(), {.y = View().bottom() + HalfSize().y + kNextMargin,
                             .speed = kSlideSpeed,
                             .delay = delay,
                             .ease = Ease::easeOutBack,
                             .onComplete = "OnButtonShow"});
}

void PopUp_Buttons::Hide() {
    tween::MoveTo(object(), {.y = View().bottom() - HalfSize().y,
                             .speed = kSlideSpeed,
                             .ease = Ease::easeInBack,
                             .onComplete = "OnButtonHide"});
}

void PopUp_Buttons::OnButtonShow() {
    isDisable = false;
    SetIsAnimation(true);
}

void PopUp_Buttons::OnButtonHide() {
    isDisable = true;
    // This precedes the placement because HalfSize reads the present bounds, which the animation
    // can change.
    SetIsAnimation(false);
    object().SetY(View().bottom() - HalfSize().y);  // back at full size, it must still be out of sight
}

}  // namespace zimblora
