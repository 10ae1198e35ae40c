/*
 * Declares the bar's button and the controller that owns its behaviour. The scene's builder fills
 * the public fields, OnBegin wires the clicks, and the handlers below pass from a tap through a
 * pop-up to the final action.
 */
#pragma once

#include "framework/popups/popup_parent_lock.h"
#include "framework/popups/popup_rate_app.h"

namespace zimblora {

// A button that knows its purpose, so that one click handler can serve the whole bar.
class MainMenu_FunctionalButton final : public ButtonsMain {
public:
    enum class BUTTON_TYPE { APP, EMAIL, VK, FB, RATE, MUSIC };

    // Must be set before the bar's OnBegin, which measures it to place the button.
    Ref<Sprite> selfSprite;
    BUTTON_TYPE selfButtonType = BUTTON_TYPE::APP;
};

// The top bar. Whatever leaves the game lies behind the parental lock.
class MainMenu_ButtonsController final : public Behaviour {
public:
    using BUTTON_TYPE = MainMenu_FunctionalButton::BUTTON_TYPE;

    Template<PopUp_RateApp> prefab_PopUpRate;
    Template<PopUp_ParentLock> prefab_PopUpParentLock;
    std::vector<Ref<MainMenu_FunctionalButton>> list_Buttons;  // left to right

    // Null if the list has no such button; hidden buttons are found too.
    MainMenu_FunctionalButton* GetButtonByType(BUTTON_TYPE type) const;
    void Rate();
    static std::string MyEscapeURL(std::string_view text);

    void OnBegin() override;
    void OnFrame() override;

private:
    void Allign();
    void SetMusic(bool isOn);
    BUTTON_TYPE GetButtonType(const SceneObject& button) const;
    // The action runs only after the lock reports success.
    void ShowPopUpParentLock(void (MainMenu_ButtonsController::*action)(PopUp_Controller&));

    void OnButtonClick(ButtonsMain& button);
    void OnButtonAppClick() { ShowPopUpParentLock(&MainMenu_ButtonsController::OnApp); }
    void OnButtonEmailClick() { ShowPopUpParentLock(&MainMenu_ButtonsController::OnEmail); }
    void OnButtonVkClick() { ShowPopUpParentLock(&MainMenu_ButtonsController::OnBK); }
    void OnButtonFbClick() { ShowPopUpParentLock(&MainMenu_ButtonsController::OnFB); }
    void OnButtonRateClick();
    void OnButtonMusicClick();

    // Agreeing to rate leads to the lock first, and only then to OnRate.
    void OnRateParentCheck(PopUp_Controller&) { ShowPopUpParentLock(&MainMenu_ButtonsController::OnRate); }
    // The prompt's other report needs no action here.
    void OnRateDecideParentCheck(PopUp_Controller&) {}
    void OnRate(PopUp_Controller&);
    void OnEmail(PopUp_Controller&);
    void OnBK(PopUp_Controller&);
    void OnFB(PopUp_Controller&);
    void OnApp(PopUp_Controller&);
};

}  // namespace zimblora
