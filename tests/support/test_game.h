#pragma once

#include <filesystem>
#include <gtest/gtest.h>

#include "platform/headless/headless.h"

namespace zimblora {

// The engine on the headless backend, at 60 frames a second. The first scene opens on the first frame.
// The game keeps process-wide state, so ctest gives every test a process of its own.
class TestGame {
public:
    static constexpr float kFrame = 1.f / 60;

    struct Options {
        Vec2 screen{768, 1024};
        unsigned seed = 1;
        Settings settings;
    };

    TestGame(std::vector<SceneEntry> scenes, const Options& options);
    explicit TestGame(std::vector<SceneEntry> scenes) : TestGame(std::move(scenes), {}) {}
    // An empty scene, already open.
    TestGame();
    ~TestGame();

    void Step(int frames = 1);
    void Run(float seconds);
    // False when the time runs out first.
    bool RunUntil(const std::function<bool()>& isDone, float seconds = 60);

    // Points are in the world. Each of these runs a frame for every event.
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(Vec2 point, int finger = 0);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);

    std::vector<std::string> events;    // analytics
    std::vector<std::string> problems;  // warnings and errors
    std::vector<std::string> notes;     // the rest of the log
    std::vector<std::string> clips;     // their paths, as they start
    Headless backend;

private:
    void Report(Vec2 point, int finger, Touch::Phase phase);

    std::optional<Engine> engine_;
};

// The baked resources.
std::filesystem::path ResourceFolder();

}  // namespace zimblora
