#pragma once

#include "platform/render/graphics.h"

namespace zimblora {

// How every backend puts the world's `view` on its window or canvas of `pixels`: as large as it fits, in the
// middle, between black bars.
struct Letterbox {
    Rect view;
    Vec2 pixels;

    // Where the view is drawn, in whole pixels from the top left corner.
    Rect Viewport() const;
    // A point of the window, in fractions of it from its top left corner, in pixels of the game's `screen`
    // from its bottom left corner.
    Vec2 ToScreen(Vec2 fraction, Vec2 screen) const;
};

// What a window or canvas shows already, so that a frame that would show just that again is neither drawn nor
// presented.
class ShownFrame {
public:
    // Whether `list` in `viewport` would show something else; if it would, it is what is shown from now on.
    bool Update(const DrawList& list, const Rect& viewport);
    // The next frame is drawn whatever it is: a texture changed, or the system may have lost the picture.
    void Forget() { isKnown_ = false; }

private:
    DrawList list_;
    Rect viewport_;
    bool isKnown_ = false;
};

}  // namespace zimblora
