#include "benchmark/idle.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/scene_list.h"
#include "framework/popups/popup_controller.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/sdl_device.h"
#include "playtest/level_run.h"

namespace zimblora {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kSettling{15};  // a level's fade-in, greeting and task
constexpr Seconds kWatching{20};
constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

Seconds ProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return Seconds(static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9);
}

// Runs `loop` until it quits, and gives the share of a core that it took after settling.
template <class Loop>
double CoresOf(Loop loop) {
    double cores = 0;
    std::thread watcher([&] {
        std::this_thread::sleep_for(kSettling);
        const Seconds busy = ProcessorTime();
        std::this_thread::sleep_for(kWatching);
        cores = (ProcessorTime() - busy) / kWatching;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    loop();
    watcher.join();
    return cores;
}

IdleFigures EmptyWindow(Window& window) {
    Input input;
    window.Show({});
    int frames = 0;
    const double cores = CoresOf([&] {
        for (; !window.IsClosed(); ++frames) {
            window.PollEvents(input);
            std::this_thread::sleep_for(kFrame);
        }
    });
    return {cores, frames / (kSettling + kWatching).count()};
}

}  // namespace

std::optional<IdleFigures> MeasureIdle(const IdleRun& run) {
    if (!SDL_getenv("DISPLAY")) return std::nullopt;
    // Mesa reads it as it starts: 0 draws on the calling thread, and by default it takes a thread a
    // processor.
    if (run.isMesaThreaded) {
        unsetenv("LP_NUM_THREADS");
    } else {
        setenv("LP_NUM_THREADS", "0", true);
    }
    Window window({.size = run.window});
    if (run.scene.empty()) return EmptyWindow(window);

    // Without a sound card the mixer would rest; SDL's stand-in asks for sound as a card would.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", false);
    Resources resources(kResourceFolder);
    Mixer mixer(resources);
    SdlDevice device;
    Preferences preferences;
    if (run.isRatePromptDue) preferences.Set("EventsUntilPrompt", 2);  // this arrival is the third
    Engine game({resources, window, mixer, device, preferences, window.GetScreen(), Settings{}}, SceneList(),
                1);
    OpenAt(run.scene);

    const auto start = std::chrono::steady_clock::now();
    const double cores = CoresOf([&] { RunMainLoop(game, window, mixer); });
    if (game.scenes.ActiveName() != run.scene || PopUp_Controller::isPopUpOpen != run.isRatePromptDue)
        return std::nullopt;
    return IdleFigures{cores, game.clock.frame / Seconds(std::chrono::steady_clock::now() - start).count()};
}

}  // namespace zimblora
