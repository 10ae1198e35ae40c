#pragma once

#include "platform/media/mixer.h"
#include "platform/sdl/window.h"

namespace zimblora {

// Runs the engine until the window is closed.
void RunMainLoop(Engine& game, Window& window, Mixer& mixer);

}  // namespace zimblora
