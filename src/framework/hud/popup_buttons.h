#pragma once

#include "framework/touch/buttons_main.h"

namespace zimblora {

// A level's menu button, top left, and its next-level button, which waits below the screen.
class PopUp_Buttons final : public ButtonsMain {
public:
    enum class POPUP_BUTTONS_TYPE { none, menu, next_level };

    POPUP_BUTTONS_TYPE buttonType = POPUP_BUTTONS_TYPE::none;

    const Renderer& ButtonMesh() const;
    void Show(float delay);
    void Hide();
    void SetPosition();

    void OnCreate() override;
    void OnBegin() override;
    HEARS(ButtonsMain, OnButtonShow, OnButtonHide)

private:
    void OnButtonShow();
    void OnButtonHide();
    Vec2 HalfSize() const { return ButtonMesh().Bounds().size / 2.f; }

    mutable Ref<Renderer> buttonMesh;
};

}  // namespace zimblora
