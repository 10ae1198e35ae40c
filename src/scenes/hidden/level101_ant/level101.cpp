/*
 * Starts the chinchilla's walk once the ant is in place, and gives the bee a buzz that fades when
 * its move ends.
 */
#include "scenes/hidden/level101_ant/level101.h"

namespace zimblora {

void Level101_General::OnAnimalsStartPositionComplete() {
    FallingHidenGeneral::OnAnimalsStartPositionComplete();
    // An active chinchilla has already walked in, so later starts leave it alone.
    if (!script_Level101_ChinchillaController->object().IsActiveSelf())
        script_Level101_ChinchillaController->MoveToStartPos();
}

void Level101_BeeAnimal::OnTap() {
    FallingHidenObjectDinamic::OnTap();
    Audio().PlaySoundEffect(SOUND_TYPE::BEE);
}

void Level101_BeeAnimal::OnMoveComplete() {
    Audio().FadeAudioByType(SOUND_TYPE::BEE, {.time = 0.5f});
    FallingHidenObjectDinamic::OnMoveComplete();
}

}  // namespace zimblora
