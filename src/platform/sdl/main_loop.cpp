#include "platform/sdl/main_loop.h"

#include <chrono>

#include "platform/sdl/sound_card.h"

namespace zimblora {
namespace {

using Time = std::chrono::steady_clock;

// Some motion counts per frame, so a faster display gets no more of them.
constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

void WaitWhileMinimised(Engine& game, Window& window, Mixer& mixer) {
    mixer.SetPaused(true);
    game.preferences.Save();  // a phone may end the game without another word
    while (window.IsMinimised() && !window.IsClosed()) {
        window.WaitForEvent();
        window.PollEvents(game.input);
    }
    mixer.SetPaused(false);
}

}  // namespace

void RunMainLoop(Engine& game, Window& window, Mixer& mixer) {
    const SoundCard soundCard(mixer);
    auto due = Time::now();
    auto previous = due - kFrame;
    while (!window.IsClosed()) {
        window.PollEvents(game.input);
        if (window.IsMinimised()) {
            WaitWhileMinimised(game, window, mixer);
            previous = Time::now() - kFrame;
        }
        const auto now = Time::now();
        game.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        window.Show(game.Draw());
        due = std::max(due + kFrame, Time::now());
        std::this_thread::sleep_until(due);
    }
    game.preferences.Save();
}

}  // namespace zimblora
