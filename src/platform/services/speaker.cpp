/*
 * Holds one playback at a time: playing again replaces it, and the volume outlives it.
 */
#include "platform/services/speaker.h"

#include "platform/engine.h"

namespace zimblora {

void AudioSource::Play() { playback_ = engine().speaker.Play(clip, volume_, loop); }

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    if (playback_) playback_->SetVolume(volume);
}

}  // namespace zimblora
