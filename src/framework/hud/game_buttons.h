#pragma once

#include "framework/touch/buttons_main.h"

namespace zimblora {

// A back or skip button that slides in from the top edge.
class GameButtons final : public ButtonsMain {
public:
    enum class POPUP_BUTTONS_TYPE { none, back, skip };

    Ref<Sprite> selfSprite;
    POPUP_BUTTONS_TYPE buttonType = POPUP_BUTTONS_TYPE::none;

    void Show();
    void Hide();
    void SetPosition();

    void OnCreate() override;
    void OnBegin() override;

private:
    float HiddenY() const;

    bool isShow = true;
};

}  // namespace zimblora
