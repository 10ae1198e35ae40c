#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

namespace zimblora {

// The real window, main loop and sound, while a level waits for a child who does nothing.
struct IdleFigures {
    double busyShare = 0;        // of one core, all threads together, once the level has settled
    double framesPerSecond = 0;  // over the whole run
};

// Needs a display, such as Xvfb's, at least as large as the window. Gives nothing without one.
std::optional<IdleFigures> MeasureIdleLevel(const std::string& scene, glm::ivec2 window);

}  // namespace zimblora
