#pragma once

#include <vector>

#include "platform/art/rig.h"

namespace zimblora {

// The clips that one character is playing, one to a layer.
class ClipPlayer {
public:
    explicit ClipPlayer(const Rig& rig) : rig_(rig), speeds_(rig.clips.size(), 1) {}

    // A clip that is playing already goes on.
    void Play(const Clip& clip);
    void Stop(const Clip& clip);
    bool IsPlaying(const Clip& clip) const;
    bool IsHolding(const Clip& clip) const;
    // Not counting the breathing and such of the "idle" layer.
    bool IsBusy() const;
    float& Speed(const Clip& clip) { return speeds_[&clip - rig_.clips.data()]; }

    // Returns the triggers that were passed, each once.
    std::vector<const Clip::Trigger*> Advance(float seconds);
    void Pose(std::span<BonePose> pose) const;

private:
    struct Playing {
        const Clip* clip;
        float time = 0;
        bool isOver = false;  // and held
    };

    const Rig& rig_;
    std::vector<float> speeds_;
    std::vector<Playing> playing_;  // by priority
};

}  // namespace zimblora
