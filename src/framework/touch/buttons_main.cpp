/*
 * Drives a button's idle swing and its press and release effects with tweens. The swing is a
 * chain: every tween names the handler that starts the opposite one, so it runs until something
 * stops or pauses it. A press pauses the chain and enlarges the object; Shrink returns it to the
 * last swing scale, and OnScaleOutComplete then resumes the chain.
 */
#include "framework/touch/buttons_main.h"

namespace zimblora {
namespace {

constexpr float kShortestShrink = 0.05f;

}  // namespace

void ButtonsMain::OnBegin() {
    if (!isAnimation) return;
    // The axes start at opposite ends: with the defaults X goes from 1 to 0.95 while Y goes from
    // 0.95 to 1.
    ScaleXDown();
    ScaleYUp();
}

void ButtonsMain::SetIsAnimation(bool isOn) {
    isAnimation = isOn;
    if (isOn) {
        Swing(1, scaleDown, "UpdateScaleX", "ScaleXUp");
        Swing(1, scaleUp, "UpdateScaleY", "ScaleYDown");
    } else {
        tween::Stop(object());
        UpdateScaleX(1);
        UpdateScaleY(1);
    }
}

void ButtonsMain::touchDown() {
    if (isDisable) return;
    isTouchDown = isScaleIn = true;
    tween::Pause(object());
    // The time covers just the distance left: with the defaults 0.15 s from scale 1, but 0.075 s
    // from 1.075. scaleTo must differ from 1, as it is also the divisor.
    tween::ScaleTo(object(), {.x = scaleTo,
                              .y = scaleTo,
                              .time = (scaleTo - object().Scale().x) * timeScale / (scaleTo - 1),
                              .ease = Ease::easeOutQuint,
                              .unscaled = true});
}

void ButtonsMain::touchUp() {
    Shrink();
    // The flag is cleared before the event, so one press gives at most one click, and a press
    // refused by isDisable gives none.
    if (std::exchange(isTouchDown, false)) OnButtonClick(*this);
}

void ButtonsMain::touchUpOutside() {
    Shrink();
    isTouchDown = false;
}

void ButtonsMain::Shrink() {
    if (!std::exchange(isScaleIn, false)) return;
    const float seconds = (object().WorldScale().x - 1) * timeScale / (scaleTo - 1);
    // curScaleX and curScaleY still hold the values at which the swing was paused, so it resumes
    // without a jump.
    tween::ScaleTo(object(), {.x = curScaleX,
                              .y = curScaleY,
                              .time = seconds < 0 ? kShortestShrink : seconds,
                              .ease = Ease::easeOutQuint,
                              .unscaled = true,
                              .onComplete = "OnScaleOutComplete"});
}

void ButtonsMain::Swing(float from, float to, const char* onUpdate, const char* onComplete) {
    tween::ValueTo(object(), {.from = from,
                              .to = to,
                              .time = time,
                              .ease = to == scaleDown ? Ease::easeOutSine : Ease::easeInSine,
                              .unscaled = IsIngnoreTimeScale,
                              .onUpdate = onUpdate,
                              .onComplete = onComplete});
}

}  // namespace zimblora
