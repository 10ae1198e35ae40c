// The careful player's tour in a browser: the browser build's game, with its pictures through the page, plays
// every level once. Each level's line goes to the console as it ends, and last the tour's.

#include <cstdio>

#include "framework/images/sprite_textures_controller.h"
#include "platform/media/mixer.h"
#include "platform/web/web_graphics.h"
#include "playtest/tour.h"

// `width` and `height` are the screen's pixels. 0 when every level came to its end.
extern "C" __attribute__((export_name("playtest_tour"))) int PlayTourInBrowser(int width, int height) {
    using namespace zimblora;
    WebGraphics graphics;
    const Resources resources(kResourceFolder);
    Mixer mixer(resources);  // mixed by nobody: the tour hears its clips start, not their sound
    bool isAllWell = true;
    {
        Session session({.screen = Vec2(width, height), .graphics = &graphics, .speaker = &mixer});
        PlayTour(session, {}, [&](const LevelResult& result) {
            std::puts(result.Line().c_str());
            isAllWell &= result.failure.empty();
        });
        SpriteTexturesController::removeAllTextures();  // before the graphics that made them go
    }
    return isAllWell ? 0 : 1;
}
