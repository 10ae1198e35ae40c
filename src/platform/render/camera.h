#pragma once

#include "platform/geometry.h"

namespace zimblora {

// The part of the display that the game draws on, in pixels. It is fixed at start.
struct Screen {
    Vec2 size{768, 1024};
    Rect safeArea{{0, 0}, size};

    bool IsPortrait() const { return size.y >= size.x; }
};

// The one orthographic camera. It never moves.
struct Camera {
    static constexpr Vec3 position{0, 0, -20};
    static constexpr float orthographicSize = 512;  // half the view's height

    Vec2 screenSize;

    float Aspect() const { return screenSize.x / screenSize.y; }
    Rect View() const { return Rect::Around(position, 2 * orthographicSize * Vec2(Aspect(), 1)); }
    Vec2 ScreenToWorld(Vec2 pixel) const { return View().min + pixel / screenSize * View().size; }
    Vec2 WorldToScreen(Vec2 point) const { return (point - View().min) / View().size * screenSize; }
};

}  // namespace zimblora
