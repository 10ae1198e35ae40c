/*
 * Sets a small sum and lets the pop-up's closing event carry the result. A right answer replaces
 * OnPopUpHide with OnPopUpParentLockApply, which the base class then raises when the pop-up has
 * gone; a wrong one just closes it.
 */
#include "framework/popups/popup_parent_lock.h"

#include "framework/config/config_main.h"
#include "framework/config/localization.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr int kLargestAddend = 8;
constexpr float kGermanCaptionSize = 45;

}  // namespace

void PopUp_ParentLock::OnCreate() {
    const auto addend = [] { return random::Int(1, kLargestAddend + 1); };
    // Pairs are rated by the room left under kLargestSum: 4 and 5 leave 1, while 8 and 5 give -3,
    // below the limit of 0.
    std::tie(num1, num2) = DrawUntil(
        [&] {
            return std::pair{addend(), addend()};
        },
        [](auto pair) { return kLargestSum - pair.first - pair.second; }, 0);
    captionTxt->text = Localization::getLocalizedString("PopUpParentLock_Caption", true);
    sampleTxt->text = std::to_string(num1) + "+" + std::to_string(num2) + "=";
}

void PopUp_ParentLock::OnBegin() {
    engine().analytics.LogEvent("PopUpShow_ParentLock");
    PopUp_Controller::OnBegin();
    if (ConfigMain::CurrentLanguage() == "de") captionTxt->characterSize = kGermanCaptionSize;
    for (const auto& button : numBtnArr) button->OnButtonClick = {this, &PopUp_ParentLock::OnNumBtnClick};
}

void PopUp_ParentLock::OnNumBtnClick(ButtonsMain& button) {
    // The first answer is final, or a child who hits every button would get out.
    if (isPopUpHide) return;
    // Compared as text, so for 3+4 the button's object must be named exactly "7". The swap
    // precedes Hide, which can raise the event at once.
    if (button.object().name == std::to_string(num1 + num2)) OnPopUpHide = OnPopUpParentLockApply;
    Hide();
}

}  // namespace zimblora
