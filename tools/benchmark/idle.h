#pragma once

#include <optional>
#include <string>

namespace zimblora {

// The real window, main loop and sound, while a level waits for a child who does nothing.
struct IdleFigures {
    double busyShare = 0;        // of one core, all threads together, once the level has settled
    double framesPerSecond = 0;  // over the whole run
};

// Needs a display, such as Xvfb's, at least 768x1024. Gives nothing without one.
std::optional<IdleFigures> MeasureIdleLevel(const std::string& scene);

}  // namespace zimblora
