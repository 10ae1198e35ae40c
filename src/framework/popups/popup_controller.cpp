/*
 * Runs a pop-up from Show to OnHideComplete and stops the game clock in between. Show only
 * registers the pop-up and schedules ShowStart, which pauses and slides it in; Hide slides it out,
 * and OnHideComplete resumes the game, tells the listener and then removes the pop-up. All
 * movement uses unscaled time, as it would stand still on the stopped clock. The static openCount
 * holds the pause until the last pop-up has closed.
 */
#include "framework/popups/popup_controller.h"

#include "framework/flow/camera_fade_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr float kDepth = Camera::position.z + 3;
constexpr float kDimmingBehind = 0.1f;
constexpr float kSlideTime = 0.5f;
constexpr float kBelowView = 30;

}  // namespace

bool PopUp_Controller::CanOpen() {
    return !isPopUpOpen && CameraFadeController::CameraFadeObj().color.a <= 0;
}

void PopUp_Controller::OnBegin() {
    SpriteTexturesController::ChangeTexturesAllChild(object());
    selfBgSprite = object().FindChild("bg")->Get<Sprite>();
    // Only shrinks: a background 1000 wide in a view of 800 gives 0.8, and a narrower one keeps
    // its scale.
    if (const float fit = View().size.x / selfBgSprite->Size().x; fit < 1) object().SetScale({fit, fit, 1});
    if (const SceneObject* close = object().FindChild("buttonClose")) {
        buttonClose = close->Get<ButtonsMain>();
        buttonClose->OnButtonClick = {this, [this](ButtonsMain&) { OnButtonCloseClick(); }};
    }
    // A reusable pop-up is put away until someone calls Show; the other kind shows itself.
    popupHideAction == POPUP_HIDE_ACTION::SetInactive ? object().SetActive(false) : Show();
}

void PopUp_Controller::OnFrame() {
    if (engine().input.IsKeyDown(Key::escape) || engine().input.IsKeyDown(Key::menu)) OnButtonCloseClick();
}

void PopUp_Controller::Show() {
    // A repeated Show on an open pop-up is not counted twice, so one ResumeGame still balances it.
    if (!std::exchange(isOpen, true)) ++openCount;
    isPopUpOpen = true;
    // A listener has to be set after Show, and that includes the Show made by OnBegin.
    OnPopUpHide = {};
    isPopUpHide = hasSlidIn = false;
    Invoke("ShowStart", showDelay);
}

void PopUp_Controller::ShowStart() {
    hasSlidIn = true;
    engine().clock.timeScale = 0;
    object().SetActive(true);
    object().SetPosition({View().center(), kDepth});
    object().Get<PopUp_FadeController>()->FadeIn(kDepth + kDimmingBehind);
    tween::MoveFrom(object(),
                    {.y = View().top(), .time = kSlideTime, .ease = Ease::easeOutBack, .unscaled = true});
}

void PopUp_Controller::Hide() {
    if (std::exchange(isPopUpHide, true)) return;
    // Closed during showDelay, there is nothing to slide out, so the pending start is cancelled
    // and the listener is called at once.
    if (!hasSlidIn) {
        CancelInvoke("ShowStart");
        return OnHideComplete();
    }
    object().Get<PopUp_FadeController>()->FadeOut();
    // With the view's bottom at -300 and a background 400 high, the target is -530, which leaves a
    // centred background 30 below the view.
    tween::MoveTo(object(), {.y = View().bottom() - selfBgSprite->Size().y / 2 - kBelowView,
                             .time = kSlideTime,
                             .ease = Ease::easeInBack,
                             .unscaled = true,
                             .onComplete = "OnHideComplete"});
}

void PopUp_Controller::OnHideComplete() {
    // Comes before the event, so the listener finds the clock running and, if no other pop-up is
    // open, may open the next one.
    ResumeGame();
    OnPopUpHide(*this);
    if (popupHideAction == POPUP_HIDE_ACTION::Destroy) return object().Destroy();
    object().SetActive(false);
    script_PopUp_FadeController->DeleteFadePlane();
}

void PopUp_Controller::ResumeGame() {
    // Closing and disposal both come here, but only the first lowers the count. With two open, the
    // first to close leaves 1 and the game stays paused.
    if (!std::exchange(isOpen, false) || --openCount > 0) return;
    isPopUpOpen = false;
    engine().clock.timeScale = 1;
}

}  // namespace zimblora
