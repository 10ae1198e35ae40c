#pragma once

#include <atomic>
#include <mutex>
#include <span>
#include <vector>

#include "platform/services/resources.h"
#include "platform/services/speaker.h"

namespace zimblora {

// Sums the clips that are sounding. They are decoded as they are mixed, so starting one costs only its read.
class Mixer final : public Speaker {
public:
    static constexpr int kRate = 32000;  // that of the recordings; the system takes it on to the card's

    explicit Mixer(const Resources& resources) : resources_(resources) {}

    std::shared_ptr<AudioClip> Load(const std::string& path) override;
    std::unique_ptr<Playback> Play(const std::shared_ptr<AudioClip>& clip, float volume,
                                   bool isLoop) override;
    // Every clip goes on afterwards from where it was.
    void SetPaused(bool isPaused) { isPaused_ = isPaused; }

    // For the sound card's thread: the next samples, left and right in turn.
    void Mix(std::span<float> samples);

private:
    class Voice;
    class VoiceHandle;

    const Resources& resources_;
    std::atomic<bool> isPaused_ = false;
    std::mutex mutex_;                            // guards started_
    std::vector<std::weak_ptr<Voice>> started_;   // with no sound card, nobody ever takes them
    std::vector<std::shared_ptr<Voice>> voices_;  // only Mix touches them
};

}  // namespace zimblora
