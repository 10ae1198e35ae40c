#pragma once

#include <cstdint>
#include <thread>

#include "platform/media/mixer.h"

namespace zimblora {

// Plays a mixer for as long as it lives. With no sound card it does nothing, and the game runs silently.
class SoundCard {
public:
    explicit SoundCard(Mixer& mixer);
    ~SoundCard();

private:
    void Open(Mixer& mixer);

    std::uint32_t device_ = 0;
    std::thread opening_;  // a sound server may take its time, and no frame waits for it
};

}  // namespace zimblora
