/*
 * Chooses what is said at a full catch, with EAT_CATCH as the alternative.
 */
#include "scenes/catching/level107_cat/level107.h"

#include "mechanics/remarks.h"

namespace zimblora {

void Level107_MouseController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_SHE, CATCH_HIM}, .alternative = EAT_CATCH});
}

}  // namespace zimblora
