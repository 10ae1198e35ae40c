#pragma once

#include "framework/popups/popup_fade_controller.h"
#include "framework/touch/buttons_main.h"

namespace zimblora {

// A modal pop-up: it pauses the game, slides in from the top and leaves by the bottom.
class PopUp_Controller : public Behaviour {
public:
    enum class POPUP_HIDE_ACTION { Destroy, SetInactive };
    using actionPopUpEvent = Event<PopUp_Controller&>;

    static inline bool isPopUpOpen = false;
    POPUP_HIDE_ACTION popupHideAction = POPUP_HIDE_ACTION::Destroy;
    Ref<PopUp_FadeController> script_PopUp_FadeController;
    actionPopUpEvent OnPopUpShow;
    actionPopUpEvent OnPopUpHide;  // every Show clears it
    float showDelay = 0;

    // Not while another is open, nor while the screen fades: the pause would freeze the black over it.
    static bool CanOpen();

    void Show();
    void Hide();
    virtual void OnButtonCloseClick() { Hide(); }

    void OnBegin() override;
    void OnFrame() override;
    void OnDispose() override { ResumeGame(); }
    HEARS(Behaviour, ShowStart, OnHideComplete)

protected:
    bool isPopUpHide = false;

private:
    void ShowStart();
    void OnHideComplete();
    void ResumeGame();

    static inline int openCount = 0;  // two can be asked for in one frame
    Ref<Sprite> selfBgSprite;
    Ref<ButtonsMain> buttonClose;
    bool isOpen = false;
    bool hasSlidIn = false;
};

}  // namespace zimblora
