/*
 * Connects the level with the falling controller that its letters controller owns, so that
 * finished and touched items reach the level's own hooks.
 */
#include "mechanics/falling/falling_general.h"

#include "mechanics/animals/animals_animation_general.h"
#include "mechanics/letters/letters_controller.h"

namespace zimblora {

void FallingGeneral::OnBegin() {
    GamesGeneral::OnBegin();
    // The cast is to a reference, so a letters controller of another type throws here instead of
    // giving null.
    script_FallingController =
        dynamic_cast<FallingLettersController&>(*GetLettersController()).script_FallingController;
    script_FallingController->OnItemControllerComplete = {this, &FallingGeneral::OnItemControllerComplete};
    script_FallingController->OnItemControllerItemStartFall = {
        this, &FallingGeneral::OnItemControllerItemStartFall};
}

void FallingGeneral::OnMoveObject() {
    GamesGeneral::OnMoveObject();
    // A sad face is left alone, so that dragging does not wipe it away.
    if (script_GeneralAnimals->SelfFaceStatus() != FACE_STATUS::sad) script_GeneralAnimals->Smile();
}

}  // namespace zimblora
