#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

namespace zimblora {

// The real window, main loop and sound, while the game waits for a child who does nothing.
struct IdleFigures {
    double cores = 0;            // all threads together, once the scene has settled
    double framesPerSecond = 0;  // over the whole run
};

struct IdleRun {
    std::string scene;  // none: an empty SDL window that only polls its events, as any program at rest
    glm::ivec2 window{768, 1024};
    bool isMesaThreaded = false;   // as the game runs; one thread steadies the figures
    bool isRatePromptDue = false;  // so that the menu opens it on arrival
};

// Needs a display, such as Xvfb's, at least as large as the window. Gives nothing without one.
std::optional<IdleFigures> MeasureIdle(const IdleRun& run);

}  // namespace zimblora
