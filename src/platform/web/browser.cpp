/*
 * Carries the page's calls into one game, held in a single Page that zimblora_start makes. Before
 * that, the calls that need a game do nothing, or return null for sound. Each frame steps the game
 * and shows what it draws, while touches, keys, new sizes and requests for sound reach the same
 * object through their own calls.
 */
#include "platform/web/browser.h"

#include <cstdlib>

#include "platform/web/page.h"

namespace zimblora {
namespace {

struct Page {
    Browser browser;
    std::unique_ptr<Engine> game;
    // Follows each resize, while browser.screen is set once at the start. OnCanvas fits the view
    // into the former, and touches end up in pixels of the latter.
    Vec2 canvas;
    Fingers fingers;  // the page's pointers
    std::vector<float> samples;

    Letterbox OnCanvas() const { return {game->camera.View(), canvas}; }
};

Page* current = nullptr;

}  // namespace
}  // namespace zimblora

using namespace zimblora;

// It must be malloc, as zimblora_http_done gives the bytes back with std::free.
void* page::zimblora_alloc(int bytes) { return std::malloc(static_cast<std::size_t>(bytes)); }

int page::zimblora_start(int width, int height) {
    // A second start also answers 0, and the running game is left as it is.
    if (current || width <= 0 || height <= 0) return 0;
    current = new Page;  // it lasts as long as the page
    current->canvas = Vec2(width, height);
    Browser& browser = current->browser;
    browser.screen = {.size = current->canvas, .safeArea = {{0, 0}, current->canvas}};
    browser.resources.sceneFiles = [](const std::string& scene) {
        switch (page::scene_at_hand(scene.data(), static_cast<int>(scene.size()))) {
            case 1: return Resources::Files::here;
            case 2: return Resources::Files::unreachable;
            default: return Resources::Files::coming;
        }
    };
    browser.resources.onSceneChosen = [](const std::string& scene) {
        page::scene_chosen(scene.data(), static_cast<int>(scene.size()));
    };
    // Made last, so that it finds the screen and both scene hooks already set.
    current->game = MakeGame(browser);
    return 1;
}

// A new size clears the canvas.
void page::zimblora_resize(int width, int height) {
    if (!current || width <= 0 || height <= 0) return;
    current->canvas = Vec2(width, height);
    current->browser.graphics.Redraw();
}

void page::zimblora_redraw() {
    if (current) current->browser.graphics.Redraw();
}

void page::zimblora_frame(double seconds) {
    if (!current) return;
    Engine& game = *current->game;
    game.Step(static_cast<float>(seconds));
    current->browser.graphics.Show(game.Draw(), current->OnCanvas());
}

void page::zimblora_restored() {
    if (!current) return;
    // The glyphs' pixels were written by the module, so the page could not bring them back with
    // the rest.
    current->game->glyphs.Forget();
    current->browser.graphics.Redraw();
}

void page::zimblora_touch(int pointer, int phase, float x, float y) {
    // The range is checked first because the number is cast straight to a Touch::Phase below.
    if (!current || phase < 0 || phase > 3) return;
    const Vec2 point = current->OnCanvas().ToScreen({x, y}, current->browser.screen.size);
    current->fingers.Report({0, pointer}, point, static_cast<Touch::Phase>(phase), current->game->input);
}

void page::zimblora_key(int key) {
    if (current && key == 0) current->game->input.Report(Key::escape);
}

// A hidden page may be closed without another word, so the preferences are kept at once.
void page::zimblora_hidden(int isHidden) {
    if (!current) return;
    current->browser.mixer.SetPaused(isHidden != 0);
    if (!isHidden) {
        current->browser.graphics.Redraw();  // the browser may have dropped the picture meanwhile
        return;
    }
    // A finger may be lifted unseen while the page is hidden, and would otherwise stay down.
    current->fingers.Cancel(current->game->input);
    current->game->preferences.Save();
}

const float* page::zimblora_mix(int frames) {
    if (!current || frames <= 0) return nullptr;
    // Two samples a frame: 128 frames take 256 floats. Resizing may move the buffer, which ends
    // the life of the pointer handed out before.
    current->samples.resize(2 * static_cast<std::size_t>(frames));
    current->browser.mixer.Mix(current->samples);
    return current->samples.data();
}
