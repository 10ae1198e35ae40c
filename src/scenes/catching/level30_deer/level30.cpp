/*
 * Lets candy leave play when it is touched, while bells and balls stay to be tapped again.
 */
#include "scenes/catching/level30_deer/level30.h"

#include "mechanics/remarks.h"
#include "scenes/catching/level30_deer/toy.h"

namespace zimblora {

void Level30_General::OnObjectTouch(WatchTouchableObjects& record) {
    // Set anew on each touch, or one candy would change the rule for the next bell.
    isRemoveWatchObjectWhetTouch =
        record.selfComponent.As<Level30_Toy>()->selfType == Level30_Toy::TOY_TYPE::candy;
    LevelGeneralCatching::OnObjectTouch(record);
}

void Level30_SockController::VoiceCatchPlay() {
    using enum VOICE_TYPE;
    SayIfQuiet({.sentence = {CATCH_HE, CATCH_HIM}});
}

}  // namespace zimblora
