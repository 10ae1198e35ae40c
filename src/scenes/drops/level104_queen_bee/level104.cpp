/*
 * Opens a honey drop to touch once it has fallen, and closes it when it starts to leave or is
 * caught. A contact puts a comb or a jar in its place. OnTouchDown then passes a tap on such an
 * item to its OnTouch.
 */
#include "scenes/drops/level104_queen_bee/level104.h"

#include "mechanics/remarks.h"

namespace zimblora {

void Level104_General::OnTouchDown() {
    FallingGeneral::OnTouchDown();
    const auto record = DragService().FirstTapped();
    if (!record) return;
    record->selfComponent->object().Send({.name = "OnTouch"});
    // Ends the watch with the first tap, so one item is not collected twice.
    DragService().RemoveWatchObject(*record->selfObj);
}

void Level104_HoneyDrop::OnStartFallBegin() {
    FallingWaterDrop::OnStartFallBegin();
    SetTouchable(false);
}

void Level104_HoneyDrop::OnStartFallComplete() {
    FallingWaterDrop::OnStartFallComplete();
    SetTouchable(true);
}

void Level104_HoneyDrop::OnDropAwayStart() {
    FallingWaterDrop::OnDropAwayStart();
    SetTouchable(false);
}

void Level104_HoneyDrop::OnItemFallDownSoundEffect() { Audio().PlaySoundEffect(SOUND_TYPE::WATER); }

void Level104_HoneyDrop::OnContactBegin(Collider& other) {
    FallingWaterDrop::OnContactBegin(other);
    SetTouchable(false);  // a bee that flies to the top of the view could reach it where it waits
    VoiceCatchPlay();

    Level104_HoneyItem& honey = prefab_Level104_HoneyItem.Instantiate();
    honey.script_AnimalGeneral = MainAnimal();
    honey.object().SetPosition(object().Position());

    // Stopped first, so that no running tween moves the drop on or completes later. The drop is
    // not destroyed: it gets its falling picture back and goes straight to the end of its fall.
    tween::Stop(object());
    SetImgDrop();
    OnFallDownObjectComplete();
}

void Level104_HoneyDrop::VoiceCatchPlay() {
    using enum VOICE_TYPE;
    SayIfQuiet({.sentence = {CATCH_SHE, CATCH_HER, CATCH_WATER}, .alternative = HONEY});
}

}  // namespace zimblora
