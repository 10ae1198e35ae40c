#pragma once

#include "framework/hud/tutorial_object.h"

namespace zimblora {

class AnimalsAnimationGeneral;

// Decides when the help hand shows: at once the first time, then after a while without progress.
class TutorialController final : public Behaviour {
public:
    Ref<SceneObject> endPointObject;  // what the hand points at

    void Init(AnimalsAnimationGeneral& animal, Template<TutorialObject> hand);
    void StartTutorialTimer();
    void StopTutorialTimer() { CancelInvoke("ShowTutorial"); }
    void ShowTutorial();
    // A hand that was showing comes back later.
    void HideTutorial();
    void HideHand();

    HEARS(Behaviour, ShowTutorial)

private:
    static constexpr float tutorialTimer = 7;

    bool IsHandShowing() const { return script_TutorialHand && script_TutorialHand->IsShowing(); }

    bool isFirstShow = true;
    Template<TutorialObject> prefab_TutorialHand;
    Ref<AnimalsAnimationGeneral> script_AnimalsAnimationGeneral;
    Ref<TutorialObject> script_TutorialHand;
};

}  // namespace zimblora
