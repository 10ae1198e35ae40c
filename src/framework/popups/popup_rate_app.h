/*
 * Declares the rating invitation: static counters that outlive any one pop-up, and the three
 * answers of the pop-up itself. IsRateNow is asked first, and a pop-up is worth showing only if it
 * returns true.
 */
#pragma once

#include "framework/popups/popup_controller.h"

namespace zimblora {

// Invites a grown-up to rate the game, and counts when to ask again.
class PopUp_RateApp final : public PopUp_Controller {
public:
    actionPopUpEvent OnPopUpRateApply;   // after "rate"
    actionPopUpEvent OnPopUpRateDecide;  // after "no, thanks"
    Ref<TextMesh> descriptionTxt, rateBtnTxt, remindBtnTxt, declideBtnTxt;
    Ref<ButtonsMain> rateBtn, remindBtn, declideBtn;

    // Counts one arrival at the menu.
    static bool IsRateNow();
    // The getters call this themselves, so no caller has to load the values first.
    static void RateInit();
    static bool IsRateNotShow();
    static int CurEventsUntilPrompt();
    static int CurUsesUntilPrompt();
    static void SetIsRateNotShow(bool isOver);
    static void SetCurEventsUntilPrompt(int count);
    static void SetCurUsesUntilPrompt(int count);

    void OnButtonCloseClick() override;
    void OnCreate() override;
    void OnBegin() override;

private:
    static constexpr int needEventsUntilPrompt = 3;
    // At 0, a use count of 0 is already enough, and the events alone decide.
    static constexpr int needUsesUntilPrompt = 0;

    void OnRate(ButtonsMain&) { AnswerForGood("PopUpRate_Rate", OnPopUpRateApply); }
    void OnDeclide(ButtonsMain&) { AnswerForGood("PopUpRate_Declide", OnPopUpRateDecide); }
    void OnRemind(ButtonsMain&);
    void AnswerForGood(std::string_view event, const actionPopUpEvent& action);

    static inline bool isRateInit = false;
    // True until loaded, so the real value has to be read through IsRateNotShow.
    static inline bool isRateNotShow = true;
    static inline int curEventsUntilPrompt = 0;
    static inline int curUsesUntilPrompt = 0;
    // Belongs to one pop-up, unlike the counters above, so each new invitation accepts an answer
    // again.
    bool isButtonClick = false;
};

}  // namespace zimblora
