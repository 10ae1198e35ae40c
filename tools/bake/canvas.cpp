/*
 * Holds a cairo image together with the area in units that it shows. The constructor rounds the
 * area to pixels and sets the context up to draw in units, while InkArea, Trimmed and DrawOn
 * convert between the two through `density_`.
 */
#include "canvas.h"

namespace zimblora::bake {

Canvas::Canvas(const Rect& area, float density) : density_(density) {
    constexpr float kRoundingSlack = 0.01f;
    // Edges move outwards to even pixels. At density 2, -10.2 to 10.2 becomes -22 to 22 pixels, or
    // -11 to 11 units. The slack keeps a tiny float error from adding two more pixels, and an
    // empty area still gets two.
    const Vec2 low = glm::floor(area.min * density / 2.f + kRoundingSlack) * 2.f;
    const Vec2 high = glm::max(glm::ceil(area.max() * density / 2.f - kRoundingSlack) * 2.f, low + 2.f);
    area_ = Rect::Between(low / density, high / density);

    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, high.x - low.x, high.y - low.y);
    context_.reset(cairo_create(pixels));
    // The context keeps its own reference to the surface, so only ours is dropped.
    cairo_surface_destroy(pixels);
    // The shift comes before the scale and so counts in pixels: the area's low corner lands on
    // pixel 0, 0.
    cairo_translate(context(), -low.x, -low.y);
    cairo_scale(context(), density, density);
    cairo_set_line_cap(context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context(), CAIRO_LINE_JOIN_ROUND);
}

uint32_t* Canvas::row(int y) const {
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface())) + y * width();
}

Rect Canvas::InkArea() const {
    const int columns = width();
    // Starts inside out, so the first row with ink sets both corners; `high` stays 0 when there is
    // none. The high ends are exclusive.
    glm::ivec2 low(columns, height()), high(0);
    for (int y = 0; y < height(); ++y) {
        const uint32_t* pixels = row(y);
        int first = 0, end = columns;
        while (first < end && !pixels[first]) ++first;
        while (first < end && !pixels[end - 1]) --end;
        if (first == end) continue;
        low = glm::min(low, {first, y});
        high = glm::max(high, {end, y + 1});
    }
    if (high.x == 0) return {};
    return {area_.min + Vec2(low) / density_, Vec2(high - low) / density_};
}

Canvas Canvas::Trimmed() const {
    constexpr float kRimPixels = 2;
    Canvas trimmed(Grown(InkArea(), kRimPixels / density_), density_);
    // Both areas start on whole pixels, so rounding only removes float error and the copy is not
    // resampled.
    const Vec2 shift = glm::round((area_.min - trimmed.area_.min) * density_);
    // Used only to save and restore the context, as the next line resets its matrix to copy pixel
    // for pixel.
    const Placed restore(trimmed.context(), Affine{});
    cairo_identity_matrix(trimmed.context());
    cairo_set_source_surface(trimmed.context(), surface(), shift.x, shift.y);
    cairo_paint(trimmed.context());
    return trimmed;
}

void Canvas::DrawOn(cairo_t* target, float alpha) const {
    // Makes one canvas pixel 1/density units wide on the target, with the canvas's low corner at
    // its place in the area.
    const Placed placed(target, area_.min, 1 / density_);
    cairo_set_source_surface(target, surface(), 0, 0);
    cairo_paint_with_alpha(target, alpha);
}

Placed::Placed(cairo_t* context, const Affine& place) : context_(context) {
    const auto& m = place.m;
    const cairo_matrix_t matrix{m[0].x, m[0].y, m[1].x, m[1].y, m[2].x, m[2].y};
    cairo_save(context);
    cairo_transform(context, &matrix);
}

}  // namespace zimblora::bake
