/*
 * Decides when to invite a rating and acts on the answer. The counts and the final refusal flag
 * live in static copies that are loaded once from the settings and written back on each change.
 * Closing or postponing starts the count again, while rating or declining ends the invitations for
 * good.
 */
#include "framework/popups/popup_rate_app.h"

#include "framework/config/config_main.h"
#include "framework/config/localization.h"
#include "framework/util/text.h"

namespace zimblora {
namespace {

constexpr const char* kNotShowKey = "RateNotShow";
constexpr const char* kEventsKey = "EventsUntilPrompt";
constexpr const char* kUsesKey = "UsesUntilPrompt";
constexpr float kLongRemindSize = 45;

std::string Text(std::string_view key) { return Localization::getLocalizedString(key, true); }

}  // namespace

// Counting from 0 with a need of 3, the first two calls return false and the third true. It stays
// true on later calls until closing the pop-up resets the count. Once an answer is final, nothing
// is counted.
bool PopUp_RateApp::IsRateNow() {
    if (IsRateNotShow()) return false;
    // The stored count may be anything.
    SetCurEventsUntilPrompt(std::min(CurEventsUntilPrompt(), std::numeric_limits<int>::max() - 1) + 1);
    return CurEventsUntilPrompt() >= needEventsUntilPrompt && CurUsesUntilPrompt() >= needUsesUntilPrompt;
}

void PopUp_RateApp::RateInit() {
    if (std::exchange(isRateInit, true)) return;
    isRateNotShow = ConfigMain::GetInt(kNotShowKey, 0) != 0;
    curEventsUntilPrompt = ConfigMain::GetInt(kEventsKey, 0);
    curUsesUntilPrompt = ConfigMain::GetInt(kUsesKey, 0);
}

bool PopUp_RateApp::IsRateNotShow() {
    RateInit();
    return isRateNotShow;
}

int PopUp_RateApp::CurEventsUntilPrompt() {
    RateInit();
    return curEventsUntilPrompt;
}

int PopUp_RateApp::CurUsesUntilPrompt() {
    RateInit();
    return curUsesUntilPrompt;
}

// Works even before RateInit, as a later load reads back the value stored here.
void PopUp_RateApp::SetIsRateNotShow(bool isOver) { ConfigMain::SetInt(kNotShowKey, isRateNotShow = isOver); }

void PopUp_RateApp::SetCurEventsUntilPrompt(int count) {
    ConfigMain::SetInt(kEventsKey, curEventsUntilPrompt = count);
}

void PopUp_RateApp::SetCurUsesUntilPrompt(int count) {
    // The check also loads the stored values first, so a later load cannot replace the new count.
    if (!IsRateNotShow()) ConfigMain::SetInt(kUsesKey, curUsesUntilPrompt = count);
}

void PopUp_RateApp::OnCreate() {
    // Upper-casing also turns a written \n into \N, so that is the form to look for, and only
    // afterwards.
    descriptionTxt->text = Replaced(UpperCase(Text("PopUpRate_Description")), "\\N", "\n");
    rateBtnTxt->text = Text("PopUpRate_ButtonRate");
    remindBtnTxt->text = Text("PopUpRate_ButtonRemind");
    declideBtnTxt->text = Text("PopUpRate_ButtonDeclie");
    if (const std::string& language = ConfigMain::CurrentLanguage(); language == "es" || language == "fr") {
        remindBtnTxt->anchor = TextMesh::Anchor::middleCenter;
        remindBtnTxt->characterSize = kLongRemindSize;
    }
}

void PopUp_RateApp::OnBegin() {
    engine().analytics.LogEvent("PopUpShow_Rate");
    PopUp_Controller::OnBegin();
    rateBtn->OnButtonClick = {this, &PopUp_RateApp::OnRate};
    remindBtn->OnButtonClick = {this, &PopUp_RateApp::OnRemind};
    declideBtn->OnButtonClick = {this, &PopUp_RateApp::OnDeclide};
}

// The escape and menu keys come here too, through the base class's OnFrame, so they postpone just
// like the remind button.
void PopUp_RateApp::OnButtonCloseClick() {
    SetCurEventsUntilPrompt(0);
    SetCurUsesUntilPrompt(0);
    Hide();
}

void PopUp_RateApp::OnRemind(ButtonsMain&) {
    if (std::exchange(isButtonClick, true)) return;
    engine().analytics.LogEvent("PopUpRate_Remind");
    OnButtonCloseClick();
}

// Shares isButtonClick with OnRemind, so only the first button pressed counts. The listener is set
// before Hide, which may call it without a slide-out.
void PopUp_RateApp::AnswerForGood(std::string_view event, const actionPopUpEvent& action) {
    if (std::exchange(isButtonClick, true)) return;
    engine().analytics.LogEvent(event);
    SetIsRateNotShow(true);
    OnPopUpHide = action;
    Hide();
}

}  // namespace zimblora
