/*
 * Fades, silences and drops clips that the player has listed. Fades run as tweens on the audio
 * source, and a fade-out that names OnPlayComplete ends by removing its entry, which lets waiting
 * clips start. The entry's own volume is left alone here, so a later fade-in knows where to
 * return.
 */
#include "framework/audio/audio_controller.h"

namespace zimblora {
namespace {

// A queued clip still counting its delay has not begun, so it is dropped along with those not yet
// started.
bool IsQueued(const PlaySoundClass& entry) { return entry.isAddToStack && !entry.HasBegun(); }

}  // namespace

void AudioController::FadeAudioByType(Id id, const FadeOptions& options) {
    if (options.fadeStatus == FADE_STATUS::ALL) {
        listPlaySound.remove_if(
            [&](const PlaySoundClass& entry) { return id.Covers(entry.id) && IsQueued(entry); });
        PlayWaiting();  // others may have stood behind the dropped ones
    }
    std::vector<PlaySoundClass*> fading;
    for (PlaySoundClass& entry : listPlaySound) {
        if (!id.Covers(entry.id) || (options.fadeStatus == FADE_STATUS::CURRENT && !entry.HasBegun()))
            continue;
        // All old fades stop before a new one starts, since two entries may share a path.
        tween::Stop(object(), entry.audioPath);
        fading.push_back(&entry);
    }
    const bool isOut = options.fadeType == FADE_TYPE::fadeOut;
    for (PlaySoundClass* entry : fading) {
        entry->startFadeOut = true;
        // A fade-in names no completion call, as its clip must stay listed. Only a fade without a
        // delay runs on unscaled time.
        tween::VolumeTo(*entry->audioSource, {.to = isOut ? 0 : entry->volume,
                                              .time = options.time == -1 ? kFadeTime : options.time,
                                              .delay = options.delay,
                                              .unscaled = options.delay == 0,
                                              .name = entry->audioPath,
                                              .onComplete = isOut ? "OnPlayComplete" : "",
                                              .argument = entry->audioSource});
    }
}

void AudioController::FadeMusicIn(MUSIC_TYPE type) {
    PlayMusic(type);
    // This mutes only the source; the entry keeps the volume PlayMusic gave it, and the fade-in
    // rises to that.
    SetVolume(type, 0);
    FadeAudioByType(type, {.fadeType = FADE_TYPE::fadeIn});
}

void AudioController::FadeOutAll() {
    // A delayed call still pending would otherwise fade clips accepted after this one.
    CancelInvoke("FadeOutAll");
    listPlaySound.remove_if(IsQueued);
    for (const PlaySoundClass& entry : listPlaySound) {
        tween::VolumeTo(*entry.audioSource, {.to = 0,
                                             .time = kFadeTime,
                                             .unscaled = true,
                                             .onComplete = "OnPlayComplete",
                                             .argument = entry.audioSource});
    }
}

void AudioController::FadeLoopAudio(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time) {
    for (const PlaySoundClass& entry : listPlaySound) {
        if (!entry.isLoop || entry.id.selfAudioType != audioType) continue;
        tween::Stop(object(), entry.audioPath);
        // No completion call is given, so at zero volume the loop stays listed and can be faded in
        // again.
        tween::VolumeTo(*entry.audioSource, {.to = fadeType == FADE_TYPE::fadeOut ? 0 : entry.volume,
                                             .time = time,
                                             .unscaled = true,
                                             .name = entry.audioPath});
    }
}

void AudioController::SetVolume(Id id, float volume) {
    for (const PlaySoundClass& entry : listPlaySound) {
        if (id.Covers(entry.id)) entry.audioSource->SetVolume(volume);
    }
}

}  // namespace zimblora
