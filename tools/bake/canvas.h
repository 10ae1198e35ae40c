#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "platform/geometry.h"

namespace zimblora::bake {

inline constexpr float kLargeDensity = 2;  // pixels to a unit of the @2x art
inline constexpr Vec2 kScreenSize{768, 1024};

// Sources and cairo have y down; the game has it up.
inline Vec2 FlipY(Vec2 point) { return {point.x, -point.y}; }
inline Rect FlipY(const Rect& rect) { return {{rect.left(), -rect.top()}, rect.size}; }

// Premultiplied ARGB pixels that show an area around a pivot. Its context draws in units, with y down.
class Canvas {
public:
    // Grows `area` to whole pixels of the plain art, so that the canvas can be halved.
    Canvas(const Rect& area, float density);

    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }
    const Rect& area() const { return area_; }
    float density() const { return density_; }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    uint32_t* row(int y) const;

    // What is not transparent; empty for a blank canvas.
    Rect InkArea() const;
    // The ink with a clear rim, so that filtering fades its edges out.
    Canvas Trimmed() const;
    void DrawOn(cairo_t* target, float alpha = 1) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_{nullptr, cairo_destroy};
    Rect area_;
    float density_;
};

// Moves and scales a context until the end of the scope.
class Placed {
public:
    Placed(cairo_t* context, const Affine& place);
    Placed(cairo_t* context, Vec2 origin, float scale = 1)
        : Placed(context, Affine::Of(origin, 0, Vec2(scale))) {}
    Placed(const Placed&) = delete;
    ~Placed() { cairo_restore(context_); }

private:
    cairo_t* context_;
};

inline Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.size + 2 * margin}; }
inline void SetColor(cairo_t* context, Color c) { cairo_set_source_rgba(context, c.r, c.g, c.b, c.a); }

}  // namespace zimblora::bake
