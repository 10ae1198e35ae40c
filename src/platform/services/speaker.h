#pragma once

#include <memory>
#include <string>

#include "platform/scene/behaviour.h"

namespace zimblora {

// A backend derives its own.
struct AudioClip {
    virtual ~AudioClip() = default;

    std::string path;
    float length = 0;  // seconds
};

// A clip that is sounding. Destroying it silences the clip.
class Playback {
public:
    virtual ~Playback() = default;
    virtual void SetVolume(float volume) = 0;
};

// What a backend does with sound.
class Speaker {
public:
    virtual ~Speaker() = default;

    // Null when the resource is missing or damaged. It is cheap: the samples wait until the clip plays.
    virtual std::shared_ptr<AudioClip> Load(const std::string& path) = 0;
    virtual std::unique_ptr<Playback> Play(const std::shared_ptr<AudioClip>& clip, float volume,
                                           bool isLoop) = 0;
};

class AudioSource final : public Behaviour {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    void Play();
    void Stop() { playback_.reset(); }
    float Volume() const { return volume_; }
    void SetVolume(float volume);

private:
    std::unique_ptr<Playback> playback_;
    float volume_ = 1;
};

}  // namespace zimblora
