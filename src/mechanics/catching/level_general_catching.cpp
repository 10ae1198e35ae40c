/*
 * Connects the chased animal's events and the child's touches to voices, timers and the drag
 * service. A landed item is registered for touch, and a tap on it is passed to the item as an
 * "OnTouch" message. Dragging the main animal holds back the teasing, and letting go starts its
 * timer again.
 */
#include "mechanics/catching/level_general_catching.h"

#include "mechanics/letters/animals_name_generator.h"

namespace zimblora {

void LevelGeneralCatching::OnBegin() {
    using Self = LevelGeneralCatching;
    GamesGeneral::OnBegin();
    OnCustomInit();
    CatchingLittleAnimal& chased = *script_LittleAnimal;
    SetTutorialEndPoint(chased.object());
    chased.OnCatchingLittleAnimalStartPositionComplete = {this,
                                                          &Self::OnCatchingLittleAnimalStartPositionComplete};
    chased.OnCatchingLittleAnimalOnePathComplete = {this, &Self::OnCatchingLittleAnimalOnePathComplete};
    chased.OnCatchingLittleAnimalAllPathComplete = {this, &Self::OnCatchingLittleAnimalAllPathComplete};
    chased.OnCatchingLittleAnimalItemDrop = {this, &Self::OnCatchingLittleAnimalItemDrop};
}

void LevelGeneralCatching::OnCatchingLittleAnimalStartPositionComplete() {
    // The task is spoken only once the animal stands on the stroke, so it is queued anew for every
    // stroke.
    Audio().QueueVoice(SceneLetter().GetVoiceTask());
    StartTutorialTimer();
}

void LevelGeneralCatching::OnCatchingLittleAnimalItemDrop(CatchingAnimalItem& item) {
    SceneObject& touched = item.selfSprite->object();
    DragService().RemoveWatchObject(touched);  // a feather lands again and again
    // The sprite's object takes the touch, but the record carries the item as its component, so
    // that OnObjectTouch can reach it.
    DragService().AddWatchObject(touched,
                                 {.component = item, .kind = touchType::touchTestBy_objectSizeGetter});
}

void LevelGeneralCatching::OnTouchDown() {
    GamesGeneral::OnTouchDown();
    if (const auto record = DragService().FirstTapped()) OnObjectTouch(*record);
}

void LevelGeneralCatching::OnObjectTouch(WatchTouchableObjects& record) {
    // Sent before the record is removed, as the record is still needed to find the item. With
    // removal switched on, a second tap finds nothing.
    record.selfComponent->object().Send({.name = "OnTouch"});
    if (isRemoveWatchObjectWhetTouch) DragService().RemoveWatchObject(*record.selfObj);
}

void LevelGeneralCatching::OnTouchUp() {
    GamesGeneral::OnTouchUp();
    script_LittleAnimal->StartTongueTimer();
}

void LevelGeneralCatching::OnMoveObject() {
    // Movement counts only while an animal is being dragged. Each such move puts the tutorial off
    // by starting its timer again.
    if (!DraggedAnimal()) return;
    script_GeneralAnimals->MoveHappy();
    script_LittleAnimal->StopTongueTimer();
    StartTutorialTimer();
}

}  // namespace zimblora
