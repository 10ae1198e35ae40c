#pragma once

#include <atomic>
#include <span>
#include <vector>

#include "platform/services/resources.h"
#include "platform/services/speaker.h"

namespace zimblora {

// Sums the clips that are sounding. They are decoded as they are mixed, so starting one costs only its read.
// Clips start on the game's thread, and the mix may be asked for on another: neither ever waits for the
// other.
class Mixer final : public Speaker {
public:
    static constexpr int kRate = 32000;  // that of the recordings, and of the mix

    explicit Mixer(const Resources& resources) : resources_(resources) {}
    Mixer(const Mixer&) = delete;
    ~Mixer() override;

    std::shared_ptr<AudioClip> Load(const std::string& path) override;
    std::unique_ptr<Playback> Play(const std::shared_ptr<AudioClip>& clip, float volume,
                                   bool isLoop) override;
    // Every clip goes on afterwards from where it was.
    void SetPaused(bool isPaused) { isPaused_ = isPaused; }

    // The next samples, left and right in turn.
    void Mix(std::span<float> samples);

private:
    class Voice;
    class VoiceHandle;
    struct Started;

    void Hand(std::weak_ptr<Voice> voice);
    void TakeStarted(std::vector<std::shared_ptr<Voice>>& voices);

    const Resources& resources_;
    std::atomic<bool> isPaused_ = false;
    std::atomic<Started*> started_ = nullptr;     // Play pushes voices on, and Mix takes them all at once
    int unmixed_ = 0;                             // voices Play has pushed since Mix last took them
    std::vector<std::shared_ptr<Voice>> voices_;  // only Mix touches them
};

}  // namespace zimblora
