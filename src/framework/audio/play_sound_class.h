#pragma once

#include "framework/audio/sound_defines.h"
#include "framework/audio/voice_defines.h"
#include "platform/engine.h"

namespace zimblora {

// One clip that the audio player has accepted: queued, in its delay, playing or fading.
struct PlaySoundClass : Tracked {
    enum class AUDIO_TYPE { none, voice, music, sound };

    // A channel and an id of that channel's table. Any of the three id types converts to it.
    struct Id {
        Id(VOICE_TYPE type) : selfAudioType(AUDIO_TYPE::voice), selfVoiceType(type) {}
        Id(SOUND_TYPE type) : selfAudioType(AUDIO_TYPE::sound), selfSoundType(type) {}
        Id(MUSIC_TYPE type) : selfAudioType(AUDIO_TYPE::music), selfMusicType(type) {}
        bool operator==(const Id&) const = default;

        // It is the same id, or the ALL of the same channel.
        bool Covers(const Id& other) const {
            const bool isAll =
                *this == VOICE_TYPE::ALL || *this == SOUND_TYPE::ALL || *this == MUSIC_TYPE::ALL;
            return isAll ? selfAudioType == other.selfAudioType : *this == other;
        }

        AUDIO_TYPE selfAudioType;
        VOICE_TYPE selfVoiceType = VOICE_TYPE::NONE;
        SOUND_TYPE selfSoundType = SOUND_TYPE::NONE;
        MUSIC_TYPE selfMusicType = MUSIC_TYPE::NONE;
    };

    explicit PlaySoundClass(Id clipId) : id(clipId) {}
    ~PlaySoundClass() override;

    bool HasBegun() const { return timePlayBegin >= 0; }
    float Length() const { return audioSource->clip->length; }

    Id id;
    std::string audioPath;
    Ref<AudioSource> audioSource;  // its own, and it goes with it
    bool isAddToStack = false;
    float delay = 0;
    float volume = 1;
    bool isLoop = false;
    bool isStarted = false;  // its delay has begun to count
    bool startFadeOut = false;
    double timeAdded = -1;      // on the fixed-step game clock
    double timePlayBegin = -1;  // likewise; a looped clip never records it
};

}  // namespace zimblora
