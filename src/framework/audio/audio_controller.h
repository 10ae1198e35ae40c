#pragma once

#include <list>

#include "framework/audio/play_sound_class.h"

namespace zimblora {

// Every fade of the screen and, by default, of a sound takes this long.
inline constexpr float kFadeTime = 0.6f;

struct PlayOptions {
    float volume = 1;  // exactly 1 means the table's volume
    float delay = 0;
    bool isAddToStack = false;  // it waits for the clips before it
    bool isLoop = false;
};

// The one audio player. It lives on across scenes.
//
// A play returns the seconds by which the game times its next step: 0 when the clip is refused or missing,
// its length when it starts at once, and wait + length + delay when it has to wait.
class AudioController final : public Behaviour {
public:
    using Id = PlaySoundClass::Id;
    using AUDIO_TYPE = PlaySoundClass::AUDIO_TYPE;
    using AudioCallback = Event<const AudioSource&>;  // a clip has ended
    enum class FADE_TYPE { fadeIn, fadeOut };
    enum class FADE_STATUS {
        ALL,      // also drops the queued clips
        CURRENT,  // only clips that have begun
    };
    struct FadeOptions {
        FADE_TYPE fadeType = FADE_TYPE::fadeOut;
        float time = -1;  // -1 means kFadeTime
        float delay = 0;
        FADE_STATUS fadeStatus = FADE_STATUS::ALL;
    };

    static AudioController& Instance();
    static std::string GetVoicePath(const std::string& voiceStr);

    // A voice that starts fades out the voices that are playing.
    float PlayVoice(VOICE_TYPE type, const PlayOptions& options = {});
    float PlayVoice(const std::string& voiceStr, const PlayOptions& options = {});
    float PlayVoice(const std::string& resourceStr, VOICE_TYPE type, const PlayOptions& options);
    template <class Phrase>
    float QueueVoice(const Phrase& phrase, float delay = 0) {
        return PlayVoice(phrase, {.delay = delay, .isAddToStack = true});
    }
    float PlaySoundEffect(SOUND_TYPE type, const PlayOptions& options = {});
    void PlayMusic(MUSIC_TYPE type, float volume = 1);
    // From silence.
    void FadeMusicIn(MUSIC_TYPE type);

    void FadeAudioByType(Id id, const FadeOptions& options);
    void FadeOut(Id id) { FadeAudioByType(id, {}); }
    void FadeOutAll();
    void FadeOutAll(float delay) { Invoke("FadeOutAll", delay); }
    // The clips play on.
    void FadeLoopAudio(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time);
    void SetVolume(Id id, float volume);

    // A voice counts once it has begun; an effect or a tune as soon as it is accepted.
    bool IsVoicePlayNow(VOICE_TYPE type = VOICE_TYPE::ALL) const;
    bool IsVoicePlayNow(const std::string& path) const;
    bool IsSoundPlayNow(SOUND_TYPE type = SOUND_TYPE::ALL) const { return IsListed(type); }
    bool IsMusicPlayNow(MUSIC_TYPE type = MUSIC_TYPE::ALL) const { return IsListed(type); }

    // `voiceStr` carries its language suffix. By id, it is the length of a freshly drawn variant.
    float GetVoiceLength(const std::string& voiceStr) const;
    float GetVoiceLength(VOICE_TYPE type) const;
    float GetSoundLength(SOUND_TYPE type) const;
    float GetSoundPlayEnd(SOUND_TYPE type) const;
    // How long a voice queued now would wait.
    float GetVoicesPlayEnd() const;

    void SetVoiceAllow(bool flag, float delay) { SetAllow(flag ? "AllowVoice" : "DenyVoice", delay); }
    void SetSxfAllow(bool flag, float delay) { SetAllow(flag ? "AllowSfx" : "DenySfx", delay); }

    void OnCreate() override;
    void OnDispose() override { listPlaySound.clear(); }
    HEARS(Behaviour, OnPlayComplete, FadeOutAll, AllowVoice, DenyVoice, AllowSfx, DenySfx)

private:
    float Play(const std::string& resourceStr, Id id, const PlayOptions& options);
    float GetTimeToPlay(const PlaySoundClass& sound) const;
    void Start(PlaySoundClass& sound);
    Routine PlaySoundWithDelay(float delay, Ref<PlaySoundClass> sound, AudioCallback callback);
    void PlaySoundWithCallback(PlaySoundClass& sound, const AudioCallback& callback);
    Routine DelayedCallback(Ref<AudioSource> source, float time, AudioCallback callback);
    void OnPlayComplete(const AudioSource& source);
    void PlayWaiting();
    void PlayNext(AUDIO_TYPE audioType);
    bool IsListed(Id id) const;

    void SetAllow(std::string_view method, float delay);
    void AllowVoice() { isCanPlayVoice = true; }
    void DenyVoice() { isCanPlayVoice = false; }
    void AllowSfx() { isCanPlaySfx = true; }
    void DenySfx() { isCanPlaySfx = false; }

    static inline Ref<AudioController> instance;
    bool isCanPlaySfx = true;
    bool isCanPlayVoice = true;
    std::list<PlaySoundClass> listPlaySound;  // in the order of acceptance
};

inline AudioController& Audio() { return AudioController::Instance(); }

}  // namespace zimblora
