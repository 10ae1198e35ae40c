#pragma once

#include "framework/popups/popup_controller.h"

namespace zimblora {

// Asks a grown-up for a sum before anything leaves the game.
class PopUp_ParentLock final : public PopUp_Controller {
public:
    static constexpr int kLargestSum = 10;

    actionPopUpEvent OnPopUpParentLockApply;  // runs after the slide-out, if the answer was right
    Ref<TextMesh> captionTxt;
    Ref<TextMesh> sampleTxt;
    std::vector<Ref<ButtonsMain>> numBtnArr;  // each object is named by its number

    void OnCreate() override;
    void OnBegin() override;

private:
    void OnNumBtnClick(ButtonsMain& button);

    int num1 = 0;
    int num2 = 0;
};

}  // namespace zimblora
