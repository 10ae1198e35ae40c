/*
 * Times the help hand through a delayed call to ShowTutorial, which makes the hand once, reuses it
 * and places it at the animal's point. Init must come first, as without a prefab no hand shows.
 */
#include "framework/hud/tutorial_controller.h"

#include "framework/level/depths.h"
#include "framework/level/games_general.h"
#include "mechanics/animals/animals_animation_general.h"

namespace zimblora {
namespace {

constexpr float kVoiceAfterHand = 1;  // seconds

}  // namespace

void TutorialController::Init(AnimalsAnimationGeneral& animal, Template<TutorialObject> hand) {
    script_AnimalsAnimationGeneral = animal;
    prefab_TutorialHand = std::move(hand);
}

// The first call waits 0 s and later ones 7 s.
void TutorialController::StartTutorialTimer() {
    Reinvoke("ShowTutorial", std::exchange(isFirstShow, false) ? 0 : tutorialTimer);
}

void TutorialController::ShowTutorial() {
    if (!prefab_TutorialHand || Level().IsLevelComplete() || IsHandShowing()) return;
    if (!script_TutorialHand) script_TutorialHand = prefab_TutorialHand.Instantiate();
    Level().ResetHelpTimer(kVoiceAfterHand);
    script_TutorialHand->object().SetPosition(
        {Vec2(script_AnimalsAnimationGeneral->pointTutorialShow->Position()), depth::kHelpHand});
    script_TutorialHand->Show(endPointObject);
}

void TutorialController::HideTutorial() {
    isFirstShow = false;
    // Tested before HideHand, because a hidden hand no longer counts as showing and would not get
    // its timer.
    if (IsHandShowing()) StartTutorialTimer();
    HideHand();
}

void TutorialController::HideHand() {
    if (!script_TutorialHand) return;
    Level().StopHelpTimer();
    script_TutorialHand->Hide();
}

}  // namespace zimblora
