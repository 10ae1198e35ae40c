// The careful player in a browser: the browser build's game, with its pictures through the page. The tour
// plays every level once, in one call. A single level is drawn and waits for the page's next frame every few
// steps, so that the page handles its events meanwhile, as it does for the game. Each level's line goes to
// the console as it ends, and last the tour's.

#include <cstdio>
#include <string>

#include "framework/images/sprite_textures_controller.h"
#include "platform/media/mixer.h"
#include "platform/web/page.h"
#include "platform/web/web_graphics.h"
#include "playtest/tour.h"

namespace zimblora {
namespace {

// The page's: the name of the level to play, written as `language` writes its code; and the wait for the next
// frame, which the page does not end while its drawing context is lost.
extern "C" __attribute__((import_module("playtest"), import_name("level"))) int PageLevel(char* name,
                                                                                          int size);
extern "C" __attribute__((import_module("playtest"), import_name("frame"))) void PageFrame();

constexpr int kStepsAFrame = 8;  // of a level played a frame at a time, which goes eight times as fast

WebGraphics* playing = nullptr;  // the pictures of a level that plays a frame at a time

}  // namespace
}  // namespace zimblora

using namespace zimblora;

// `width` and `height` are the screen's pixels. 0 when every level came to its end.
extern "C" __attribute__((export_name("playtest_tour"))) int PlayTourInBrowser(int width, int height) {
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

// The page's level, from a cold start, drawn on the canvas of `width` and `height` pixels. Each moment of the
// level goes to the console as it comes. 0 when the level came to its end.
extern "C" __attribute__((export_name("playtest_level"))) int PlayLevelInBrowser(int width, int height) {
    char name[64];
    const std::string scene(name, static_cast<std::size_t>(PageLevel(name, sizeof name)));
    WebGraphics shown;
    const Resources resources(kResourceFolder);
    Mixer mixer(resources);
    bool isAllWell = false;
    {
        const Vec2 canvas(width, height);
        Session session({.screen = canvas, .graphics = &shown, .speaker = &mixer});
        session.runFrame = [&, step = 0](float seconds) mutable {
            engine().Step(seconds);
            if (++step % kStepsAFrame) return;
            shown.Show(engine().Draw(), {engine().camera.View(), canvas});
            PageFrame();
        };
        playing = &shown;
        OpenAt(scene);
        const auto say = [](const std::string& moment) {
            std::printf("moment: %s\n", moment.c_str());
            std::fflush(stdout);
        };
        const LevelResult result = PlayLevel(session, scene, {.onMoment = say});
        playing = nullptr;
        std::puts(result.Line().c_str());
        isAllWell = result.failure.empty();
        SpriteTexturesController::removeAllTextures();
    }
    return isAllWell ? 0 : 1;
}

// As the game's page asks of the game, while a level waits for its frame.
void page::zimblora_redraw() {
    if (playing) playing->Redraw();
}

void page::zimblora_restored() {
    if (!playing) return;
    engine().glyphs.Forget();
    playing->Redraw();
}
