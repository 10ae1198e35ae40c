#pragma once

#include "platform/engine.h"
#include "platform/sdl/sdl_graphics.h"

union SDL_Event;

namespace zimblora {

// The game's window: what it shows, and the fingers and keys that reach it.
class Window final : public SdlGraphics {
public:
    struct Options {
        std::optional<glm::ivec2> size;  // by default the largest 3:4 that fits
        bool isFullscreen = false;
    };

    // Throws std::runtime_error when there is no display.
    explicit Window(const Options& options);

    const Screen& GetScreen() const { return screen_; }
    bool IsClosed() const { return isClosed_; }
    bool IsMinimised() const { return isMinimised_; }

    void PollEvents(Input& input);
    // Sleeps until there is an event to poll.
    void WaitForEvent();
    // Draws and presents the list, unless the window shows just that already. True when it did.
    bool Show(DrawList list);

private:
    void Handle(const SDL_Event& event, Input& input);
    void HandleWindowChange(int change, Input& input);
    void ReportFinger(const SDL_Event& event, Touch::Phase phase, Input& input);
    void ReportMouse(Vec2 point, Touch::Phase phase, Input& input) const;
    void CancelTouches(Input& input);
    Rect View() const { return Camera{screen_.size}.View(); }
    Vec2 ToScreen(Vec2 fractionOfWindow) const;

    // What the window shows, so that a frame that would change nothing is neither drawn nor presented.
    struct Picture {
        DrawList list;
        Rect viewport;
        std::uint64_t textureChanges = 0;
    };

    Screen screen_;
    std::optional<Picture> shown_;  // none when the system may have lost it
    // SDL's fingers that are down, by device and id, with the ids that the game knows them by.
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
    int latestFinger_ = 0;
    bool isClosed_ = false;
    bool isMinimised_ = false;
};

}  // namespace zimblora
