#pragma once

#include "framework/touch/touchable_item.h"

namespace zimblora {

// A push button: it may squash and stretch while idle, grows when pressed and clicks when released.
class ButtonsMain : public touchableItem {
public:
    using actionButtonsEvent = Event<ButtonsMain&>;

    actionButtonsEvent OnButtonClick;
    bool isAnimation = false;  // once it has begun, use SetIsAnimation
    bool IsIngnoreTimeScale = true;
    bool isDisable = false;
    float scaleTo = 1.15f;    // while pressed
    float timeScale = 0.15f;  // seconds from scale 1 to scaleTo
    float scaleUp = 1;        // the two ends of the idle swing
    float scaleDown = 0.95f;
    float time = 1;  // seconds from one end to the other

    bool IsAnimation() const { return isAnimation; }
    void SetIsAnimation(bool isOn);

    void OnBegin() override;
    HEARS(touchableItem, UpdateScaleX, UpdateScaleY, ScaleXUp, ScaleXDown, ScaleYUp, ScaleYDown,
          OnScaleOutComplete)

protected:
    void touchDown() override;
    void touchUp() override;
    void touchUpOutside() override;

private:
    void Shrink();
    void OnScaleOutComplete() { tween::Resume(object()); }

    void Swing(float from, float to, const char* onUpdate, const char* onComplete);
    void ScaleXDown() { Swing(scaleUp, scaleDown, "UpdateScaleX", "ScaleXUp"); }
    void ScaleXUp() { Swing(scaleDown, scaleUp, "UpdateScaleX", "ScaleXDown"); }
    void ScaleYDown() { Swing(scaleUp, scaleDown, "UpdateScaleY", "ScaleYUp"); }
    void ScaleYUp() { Swing(scaleDown, scaleUp, "UpdateScaleY", "ScaleYDown"); }
    void UpdateScaleX(float value) { object().SetScaleX(curScaleX = value); }
    void UpdateScaleY(float value) { object().SetScaleY(curScaleY = value); }

    float curScaleX = 1;
    float curScaleY = 1;
    bool isTouchDown = false;
    bool isScaleIn = false;
};

}  // namespace zimblora
