#pragma once

#include "platform/engine.h"
#include "platform/media/mixer.h"
#include "platform/web/web_device.h"
#include "platform/web/web_graphics.h"

namespace zimblora {

// What the page gives the game: its files under /game, what the player keeps under /data, a canvas of
// `screen`'s pixels, sound and the system's services.
struct Browser {
    Resources resources{"/game"};
    WebGraphics graphics;
    Mixer mixer{resources};
    WebDevice device;
    Preferences preferences;
    Screen screen;
};

// The app's part: the game on those services. The page calls on it frame by frame from then on.
std::unique_ptr<Engine> MakeGame(Browser& browser);

}  // namespace zimblora
