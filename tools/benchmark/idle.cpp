#include "benchmark/idle.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "app/scene_list.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/sdl_device.h"
#include "playtest/level_run.h"

namespace zimblora {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr Seconds kSettling{15};  // the fade-in, the greeting and the task
constexpr Seconds kWatching{20};

Seconds ProcessorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return Seconds(static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9);
}

}  // namespace

std::optional<IdleFigures> MeasureIdleLevel(const std::string& scene, glm::ivec2 size) {
    if (!SDL_getenv("DISPLAY")) return std::nullopt;
    // Without a sound card the mixer would rest; SDL's stand-in asks for sound as a card would.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", false);
    Resources resources(kResourceFolder);
    Window window({.size = size});
    Mixer mixer(resources);
    SdlDevice device;
    Preferences preferences;
    Engine game({resources, window, mixer, device, preferences, window.GetScreen(), Settings{}}, SceneList(),
                1);
    OpenAt(scene);

    const auto start = std::chrono::steady_clock::now();
    IdleFigures figures;
    std::thread watcher([&] {
        std::this_thread::sleep_for(kSettling);
        const Seconds busy = ProcessorTime();
        std::this_thread::sleep_for(kWatching);
        figures.busyShare = (ProcessorTime() - busy) / kWatching;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    RunMainLoop(game, window, mixer);
    watcher.join();
    if (game.scenes.ActiveName() != scene) return std::nullopt;
    figures.framesPerSecond = game.clock.frame / Seconds(std::chrono::steady_clock::now() - start).count();
    return figures;
}

}  // namespace zimblora
