#include "platform/web/browser.h"

#include <cstdlib>

#include "platform/web/page.h"

#define ZIMBLORA_TO_PAGE(name) extern "C" __attribute__((export_name(#name)))

namespace zimblora {
namespace {

struct Page {
    Browser browser;
    std::unique_ptr<Engine> game;
    Vec2 canvas;
    Fingers fingers;  // the page's pointers
    std::vector<float> samples;

    Letterbox OnCanvas() const { return {game->camera.View(), canvas}; }
};

Page* current = nullptr;

}  // namespace
}  // namespace zimblora

using namespace zimblora;

// For bytes that the page hands in, such as a reply, which the module frees.
ZIMBLORA_TO_PAGE(zimblora_alloc) void* Allocate(int bytes) {
    return std::malloc(static_cast<std::size_t>(bytes));
}

// `width` and `height` are the canvas's pixels, which fix the game's aspect.
ZIMBLORA_TO_PAGE(zimblora_start) int Start(int width, int height) {
    if (current || width <= 0 || height <= 0) return 0;
    current = new Page;  // it lasts as long as the page
    current->canvas = Vec2(width, height);
    Browser& browser = current->browser;
    browser.screen = {.size = current->canvas, .safeArea = {{0, 0}, current->canvas}};
    browser.resources.isSceneAtHand = [](const std::string& scene) {
        return page::IsSceneAtHand(scene.data(), static_cast<int>(scene.size())) != 0;
    };
    current->game = MakeGame(browser);
    return 1;
}

// A new size clears the canvas.
ZIMBLORA_TO_PAGE(zimblora_resize) void Resize(int width, int height) {
    if (!current || width <= 0 || height <= 0) return;
    current->canvas = Vec2(width, height);
    current->browser.graphics.Redraw();
}

// The canvas lost its picture, or a picture was decoded after it was drawn: the next frame is drawn in full.
ZIMBLORA_TO_PAGE(zimblora_redraw) void Redraw() {
    if (current) current->browser.graphics.Redraw();
}

// The page asks for at most 60 a second, as some motion counts frames.
ZIMBLORA_TO_PAGE(zimblora_frame) void Frame(double seconds) {
    if (!current) return;
    Engine& game = *current->game;
    game.Step(static_cast<float>(seconds));
    current->browser.graphics.Show(game.Draw(), current->OnCanvas());
}

// `phase`: 0 down, 1 moved, 2 up, 3 taken away by the browser. `x` and `y` are fractions of the canvas from
// its top left corner.
ZIMBLORA_TO_PAGE(zimblora_touch) void TouchAt(int pointer, int phase, float x, float y) {
    if (!current || phase < 0 || phase > 3) return;
    const Vec2 point = current->OnCanvas().ToScreen({x, y}, current->browser.screen.size);
    current->fingers.Report({0, pointer}, point, static_cast<Touch::Phase>(phase), current->game->input);
}

// 0: the back gesture or button, which is the escape key.
ZIMBLORA_TO_PAGE(zimblora_key) void PressKey(int key) {
    if (current && key == 0) current->game->input.Report(Key::escape);
}

// A hidden page may be closed without another word, so the preferences are kept at once.
ZIMBLORA_TO_PAGE(zimblora_hidden) void Hide(int isHidden) {
    if (!current) return;
    current->browser.mixer.SetPaused(isHidden != 0);
    if (!isHidden) {
        current->browser.graphics.Redraw();  // the browser may have dropped the picture meanwhile
        return;
    }
    current->fingers.Cancel(current->game->input);
    current->game->preferences.Save();
}

// The next `frames` of sound, left and right in turn, at the mixer's rate. They stay until the next call.
ZIMBLORA_TO_PAGE(zimblora_mix) const float* MixSound(int frames) {
    if (!current || frames <= 0) return nullptr;
    current->samples.resize(2 * static_cast<std::size_t>(frames));
    current->browser.mixer.Mix(current->samples);
    return current->samples.data();
}
