#pragma once

#include <cstdint>

namespace zimblora {

// All times are seconds since start-up, summed from the frame lengths that the engine is handed.
struct Clock {
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kLongestFrame = 0.1f;

    std::int64_t frame = 0;
    float timeScale = 1;   // 0 pauses game time
    double time = 0;       // game time
    double fixedTime = 0;  // game time at the latest fixed step
    double realTime = 0;
    float deltaTime = 0;
    float realDeltaTime = 0;
};

}  // namespace zimblora
