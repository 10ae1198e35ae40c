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
        std::string_view icon;  // an image file's bytes, which a window list shows; none when empty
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
    Rect View() const { return Camera{screen_.size}.View(); }
    Vec2 ToScreen(Vec2 fractionOfWindow) const {
        return LetterboxOf(View()).ToScreen(fractionOfWindow, screen_.size);
    }

    Screen screen_;
    Fingers fingers_;  // SDL's, by device and id
    bool isClosed_ = false;
    bool isMinimised_ = false;
};

}  // namespace zimblora
