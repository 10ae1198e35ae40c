#pragma once

#include "platform/headless/headless.h"

namespace zimblora {

extern const char* const kResourceFolder;

struct SessionOptions {
    Vec2 screen{768, 1024};
    unsigned seed = 1;
    float framesPerSecond = 60;
    bool isTraced = false;         // prints each scene and clip as it starts, and each analytics event
    bool isMuted = false;          // music, voice and effects are stored as off, and any clip fails
    Graphics* graphics = nullptr;  // for real pictures
    Speaker* speaker = nullptr;    // for real sound, which is then not recorded
};

// The whole game on a stepped clock, started cold, with a record of what it said and what went wrong.
class Session {
public:
    explicit Session(const SessionOptions& options);
    ~Session();

    void Step();
    void Wait(float seconds);
    // False when it has not opened in the time that loading may take, or it was stopped first.
    bool WaitForScene(std::string_view name);
    // Ends whatever the player is doing: every loop that steps frames ends, and no frame is stepped until it
    // resumes.
    void Stop() { isStopped_ = true; }
    void Resume() { isStopped_ = false; }
    bool IsStopped() const { return isStopped_; }
    float FrameTime() const { return frameTime_; }
    double Now() const { return engine().clock.realTime; }

    // Whoever measures frames puts their own in its place.
    std::function<void(float seconds)> runFrame = [](float seconds) { engine().Step(seconds); };
    // Runs after every frame.
    std::function<void()> onFrame;
    std::vector<std::string> clips;     // their paths, as they start
    std::vector<std::string> events;    // analytics
    std::vector<std::string> problems;  // warnings and errors, each once
    Headless backend;

private:
    void Trace(std::string_view kind, std::string_view what) const;
    void Complain(std::string problem);
    void LookForPlaceholders();

    float frameTime_;
    bool isTraced_;
    bool isStopped_ = false;
    std::string scene_;  // the one last traced
    std::optional<Engine> engine_;
};

}  // namespace zimblora
