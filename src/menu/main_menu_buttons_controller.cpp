/*
 * Runs the top bar: it spreads the shown buttons over the width, routes a tap by the button's type
 * and carries out the action. Links go through ShowPopUpParentLock, which opens the lock with a
 * member function to call once the lock is passed. Rating takes one step more, from the rate
 * prompt to the lock to OnRate, while music is switched at once. The button list and both
 * templates must be filled before OnBegin.
 */
#include "menu/main_menu_buttons_controller.h"

#include "framework/audio/audio_controller.h"
#include "framework/config/config_main.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

using BUTTON_TYPE = MainMenu_FunctionalButton::BUTTON_TYPE;

// A button that would lead nowhere is hidden, so that no parent answers the lock's sum for nothing: the
// store's search, which a desktop cannot follow, and a link left out of the settings.
bool IsShown(BUTTON_TYPE type) {
    // Read when the bar is laid out, so a setting changed later does not bring a button back.
    const Settings& settings = engine().settings;
    switch (type) {
        case BUTTON_TYPE::APP: return false;
        case BUTTON_TYPE::EMAIL: return !settings.supportAddress.empty();
        case BUTTON_TYPE::VK: return !settings.vkUrl.empty();
        case BUTTON_TYPE::FB: return !settings.facebookUrl.empty();
        case BUTTON_TYPE::RATE:
        case BUTTON_TYPE::MUSIC: return true;
    }
    return true;
}

// A link from the settings with a control character in it could say more than it seems to.
void OpenLink(const std::string& url) {
    if (!HasControlCharacter(url)) engine().device.OpenUrl(url);
}

}  // namespace

// Widths are measured before SetMusic changes the music button's picture. The bar then moves down
// by the inset that CreateScrollItem also takes off the list's height; the two must stay equal, or
// the bar and the list would overlap or part.
void MainMenu_ButtonsController::OnBegin() {
    Allign();
    SetMusic(ConfigMain::IsPlayMusic());
    object().SetY(object().Y() - UsefulFeatures::SafeAres().min.y);
}

void MainMenu_ButtonsController::OnFrame() {
    // Rewritten each frame, so a value set elsewhere does not last.
    for (const auto& button : list_Buttons) button->isDisable = !PopUp_Controller::CanOpen();
}

// Puts equal gaps between the shown buttons and at both ends. With five buttons 100 wide in a view
// of 768, room is 268 and gaps is 6, so the first centre lies 44.7 + 50 = 94.7 from the left edge.
void MainMenu_ButtonsController::Allign() {
    int gaps = 1;
    float room = View().size.x;
    for (const auto& button : list_Buttons) {
        if (!IsShown(button->selfButtonType)) {
            button->object().SetActive(false);
        } else {
            ++gaps;
            room -= button->selfSprite->Size().x;
        }
    }
    float x = View().left();
    for (const auto& button : list_Buttons) {
        if (!button->object().IsActive()) continue;
        const float width = button->selfSprite->Size().x;
        // Here x is the right edge of the current button, from which the next gap starts.
        x += room / gaps + width;
        button->object().SetX(x - width / 2);
        button->OnButtonClick = {this, &MainMenu_ButtonsController::OnButtonClick};
    }
}

void MainMenu_ButtonsController::SetMusic(bool isOn) {
    // Needs a MUSIC button in the list, as the result is used without a null check.
    GetButtonByType(BUTTON_TYPE::MUSIC)->selfSprite->SetImage(isOn ? "music_on" : "music_off");
}

MainMenu_FunctionalButton* MainMenu_ButtonsController::GetButtonByType(BUTTON_TYPE type) const {
    for (const auto& button : list_Buttons) {
        if (button->selfButtonType == type) return button.get();
    }
    return nullptr;
}

// Finds the button by the identity of its object. One that is not in the list counts as APP.
auto MainMenu_ButtonsController::GetButtonType(const SceneObject& button) const -> BUTTON_TYPE {
    for (const auto& listed : list_Buttons) {
        if (&listed->object() == &button) return listed->selfButtonType;
    }
    return BUTTON_TYPE::APP;
}

void MainMenu_ButtonsController::OnButtonClick(ButtonsMain& button) {
    switch (GetButtonType(button.object())) {
        case BUTTON_TYPE::APP: return OnButtonAppClick();
        case BUTTON_TYPE::EMAIL: return OnButtonEmailClick();
        case BUTTON_TYPE::VK: return OnButtonVkClick();
        case BUTTON_TYPE::FB: return OnButtonFbClick();
        case BUTTON_TYPE::RATE: return OnButtonRateClick();
        case BUTTON_TYPE::MUSIC: return OnButtonMusicClick();
    }
}

void MainMenu_ButtonsController::OnButtonRateClick() {
    // The buttons are only disabled once a frame, so a pop-up opened since then is caught here.
    if (PopUp_Controller::isPopUpOpen) return;
    engine().analytics.LogEvent("MainMenu_Rank");
    Rate();
}

// The choice is stored and the picture changed before the sound follows. Switching on is ignored
// while the old track still sounds; switching off never is.
void MainMenu_ButtonsController::OnButtonMusicClick() {
    const bool turnsOn = !ConfigMain::IsPlayMusic();
    if (turnsOn && Audio().IsMusicPlayNow(MUSIC_TYPE::MAIN_MENU)) return;  // still fading out
    ConfigMain::SetIsPlayMusic(turnsOn);
    SetMusic(turnsOn);
    if (!turnsOn) return Audio().FadeOut(MUSIC_TYPE::MAIN_MENU);
    Audio().PlayMusic(MUSIC_TYPE::MAIN_MENU);
    Audio().FadeAudioByType(MUSIC_TYPE::MAIN_MENU, {.fadeType = AudioController::FADE_TYPE::fadeIn});
}

// Also called by the menu itself when its opening fade ends, without a tap. It does not check for
// an open pop-up; the callers decide.
void MainMenu_ButtonsController::Rate() {
    PopUp_RateApp& prompt = prefab_PopUpRate.Instantiate();
    prompt.OnPopUpRateApply = {this, &MainMenu_ButtonsController::OnRateParentCheck};
    prompt.OnPopUpRateDecide = {this, &MainMenu_ButtonsController::OnRateDecideParentCheck};
}

void MainMenu_ButtonsController::ShowPopUpParentLock(
    void (MainMenu_ButtonsController::*action)(PopUp_Controller&)) {
    // A request made while a pop-up is open is dropped, not queued. After the rate prompt, the
    // lock therefore appears only if isPopUpOpen is already false when the prompt reports.
    if (!PopUp_Controller::isPopUpOpen)
        prefab_PopUpParentLock.Instantiate().OnPopUpParentLockApply = {this, action};
}

void MainMenu_ButtonsController::OnRate(PopUp_Controller&) { ConfigMain::RateApp(); }
void MainMenu_ButtonsController::OnBK(PopUp_Controller&) { OpenLink(engine().settings.vkUrl); }
void MainMenu_ButtonsController::OnFB(PopUp_Controller&) { OpenLink(engine().settings.facebookUrl); }

void MainMenu_ButtonsController::OnApp(PopUp_Controller&) {
    engine().device.OpenUrl("market://search?q=pub:Pellowane");
}

void MainMenu_ButtonsController::OnEmail(PopUp_Controller&) {
    const std::string& address = engine().settings.supportAddress;
    // Escaped, but for its "@", so that it can add neither recipients nor headers.
    OpenLink("mailto:" + Replaced(MyEscapeURL(address), "%40", "@") + "?subject=" + MyEscapeURL("Zimblora") +
             "&body=" + MyEscapeURL(""));
}

// Percent-encodes byte by byte: "&" is 38, so 38 / 16 = 2 and 38 % 16 = 6 give "%26". A letter of
// several UTF-8 bytes becomes several such groups.
std::string MainMenu_ButtonsController::MyEscapeURL(std::string_view text) {
    constexpr std::string_view kPlain = "-_.~";
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string escaped;
    // Unsigned, because a negative char would be an invalid argument for isalnum and a negative
    // index into kHex.
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || kPlain.find(byte) != kPlain.npos) {
            escaped += byte;
        } else {
            escaped += {'%', kHex[byte / 16], kHex[byte % 16]};
        }
    }
    return escaped;
}

}  // namespace zimblora
