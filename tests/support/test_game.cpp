/*
 * Runs the engine frame by frame on the headless backend and records its log lines and started
 * clips for tests to read. Time given in seconds becomes a whole number of frames, and each touch
 * event goes through Report, which steps a frame so that the game takes it in before the next.
 */
#include "support/test_game.h"

namespace zimblora {
namespace {

// Rounds, because 0.5 s divided by an inexact 1/60 could fall just under 30 and be cut to 29.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / TestGame::kFrame)); }

}  // namespace

std::filesystem::path ResourceFolder() { return ZIMBLORA_RESOURCES; }

TestGame::TestGame(std::vector<SceneEntry> scenes, const Options& options)
    : backend(options.screen, ResourceFolder()) {
    // The sink, settings and speaker hook come before the engine, so that they are in place while
    // it is built.
    log::SetSink([this](log::Kind kind, std::string_view line) {
        (kind == log::Kind::analytics ? events
         : kind == log::Kind::info    ? notes
                                      : problems)
            .emplace_back(line);
    });
    backend.settings = options.settings;
    backend.speaker.onStart = [this](const AudioClip& clip) { clips.push_back(clip.path); };
    engine_.emplace(backend.GetServices(), std::move(scenes), options.seed);
}

TestGame::TestGame() : TestGame({{"Empty", [] {}}}, {}) { Step(); }

TestGame::~TestGame() {
    // The engine goes first, while the sink can still take its last lines; the sink holds `this`
    // and must not outlive it.
    engine_.reset();
    log::SetSink({});
}

void TestGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Step(kFrame);
}

void TestGame::Run(float seconds) { Step(FramesIn(seconds)); }

bool TestGame::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // Asks before each frame and once more after the last, so a condition that already holds costs
    // no frame.
    for (int left = FramesIn(seconds); !isDone(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void TestGame::Press(Vec2 point, int finger) { Report(point, finger, Touch::Phase::began); }
void TestGame::Move(Vec2 point, int finger) { Report(point, finger, Touch::Phase::held); }
void TestGame::Release(Vec2 point, int finger) { Report(point, finger, Touch::Phase::ended); }

void TestGame::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void TestGame::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // At least one move is made, which also keeps the division below from being by zero. Half a
    // second gives 30 moves, the last exactly at `to`, and 32 frames with the press and release.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int i = 1; i <= frames; ++i) Move(glm::mix(from, to, static_cast<float>(i) / frames));
    Release(to);
}

void TestGame::Report(Vec2 point, int finger, Touch::Phase phase) {
    engine_->input.Report({finger, engine_->camera.WorldToScreen(point), phase});
    Step();
}

}  // namespace zimblora
