/*
 * Stops and removes a clip's audio source when its entry is destroyed.
 */
#include "framework/audio/play_sound_class.h"

namespace zimblora {

PlaySoundClass::~PlaySoundClass() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->Remove();
}

}  // namespace zimblora
