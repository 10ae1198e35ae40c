/*
 * Turns the touch events connected in OnBegin into moves of the main animal, and keeps the help in
 * step with them. Touching hides the tutorial, dragging the animal restarts its timer, and letting
 * go puts the animal down where it can be reached again. The first entry of the touch service's
 * lists is the one that counts.
 */
#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_animation_general.h"

namespace zimblora {

void GamesGeneral::OnTouchDown() {
    // Only a level without a tutorial has its spoken help put off by touches; otherwise the
    // tutorial's own timer is used.
    if (!script_TutorialController) ResetHelpTimer(TIME_HELP);
    HideTutorial();
}

void GamesGeneral::OnTouchUp() {
    const auto& released = script_TouchableObjectController->List_untouched_objects();
    if (!released.empty() && released.front()->isMoving) OnMovingObjectStop(*released.front());
}

// An animal that has turned round may no longer be under the finger. It is let go all the same, or it could
// be left out of sight.
void GamesGeneral::OnReleaseBeside() {
    const auto& released = script_TouchableObjectController->List_untouched_objects();
    if (released.front()->selfComponent.Is(*script_GeneralAnimals)) OnTouchUp();
}

void GamesGeneral::OnMoveObject() {
    if (!script_TutorialController) ResetHelpTimer(TIME_HELP);
    if (WatchTouchableObjects* record = DraggedAnimal()) OnMovingObjectMove(*record);
}

WatchTouchableObjects* GamesGeneral::DraggedAnimal() const {
    const auto& dragged = script_TouchableObjectController->List_moving_objects();
    return !dragged.empty() && dragged.front()->selfComponent.Is(*script_GeneralAnimals)
               ? dragged.front().get()
               : nullptr;
}

void GamesGeneral::OnMovingObjectMove(WatchTouchableObjects& record) {
    record.selfComponent.As<AnimalsAnimationGeneral>()->Move();
    StartTutorialTimer();
}

void GamesGeneral::OnMovingObjectStop(WatchTouchableObjects& record) {
    SceneObject& released = *record.selfObj;
    // Has to come before the bounds are read, since the correction below starts from the place of
    // release.
    released.SetPosition(record.PointTouchUp());
    // Other objects stay exactly where they were released.
    if (&released != &script_GeneralAnimals->object()) return;

    // The animal's middle never stays outside the view, or in the corner behind the menu button.
    const Vec2 center = script_GeneralAnimals->selfAnim->Bounds().center();
    Vec2 rest = glm::clamp(center, View().min, View().max());
    // The button sits in the upper left corner. If its right edge is at 100 and its bottom at 500,
    // a middle at (60, 550) goes down to (60, 500), while one at (140, 550) stays.
    if (btnMainMenu) {
        const Rect button = btnMainMenu->ButtonMesh().Bounds();
        if (rest.x < button.right()) rest.y = std::min(rest.y, button.bottom());
    }
    // Moves by the difference and not to rest itself, because the object's origin need not be the
    // middle of its picture. A middle at -20 with the view starting at 0 shifts the object by 20.
    released.SetXY(Vec2(released.Position()) + rest - center);
}

void GamesGeneral::StartTutorialTimer() {
    if (script_TutorialController) script_TutorialController->StartTutorialTimer();
}

void GamesGeneral::StopTutorialTimer() {
    if (!script_TutorialController) return;
    script_TutorialController->HideHand();
    script_TutorialController->StopTutorialTimer();
}

void GamesGeneral::HideTutorial() {
    if (script_TutorialController) script_TutorialController->HideTutorial();
}

void GamesGeneral::SetTutorialEndPoint(SceneObject& target) {
    if (script_TutorialController) script_TutorialController->endPointObject = target;
}

}  // namespace zimblora
