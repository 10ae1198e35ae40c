/*
 * Fits the view into a window, maps window points back to the game's screen, and tells whether a
 * frame differs from the last one.
 */
#include "platform/render/presenting.h"

#include <algorithm>

namespace zimblora {
namespace {

bool IsSame(const Quad& a, const Quad& b) {
    // Textures are compared by address, so new pixels in the same one go unnoticed until Forget is
    // called.
    return a.texture == b.texture && a.corners == b.corners && a.uv.min == b.uv.min &&
           a.uv.size == b.uv.size && a.top == b.top && a.bottom == b.bottom;
}

}  // namespace

Rect Letterbox::Viewport() const {
    const Vec2 fit = pixels / view.size;
    // A view of 4 x 3 in 1600 x 900 pixels becomes 1200 x 900, with bars of 200. At least one
    // pixel is kept, as ToScreen divides by this size.
    const Vec2 size = glm::max(glm::round(view.size * std::min(fit.x, fit.y)), 1.f);
    return {glm::floor((pixels - size) / 2.f), size};
}

Vec2 Letterbox::ToScreen(Vec2 fraction, Vec2 screen) const {
    const Rect viewport = Viewport();
    // A point on the bars falls outside 0 to 1, and so outside the screen.
    const Vec2 inView = (fraction * pixels - viewport.min) / viewport.size;
    return Vec2(inView.x, 1 - inView.y) * screen;
}

bool ShownFrame::Update(const DrawList& list, const Rect& viewport) {
    if (isKnown_ && viewport_.min == viewport.min && viewport_.size == viewport.size &&
        std::ranges::equal(list, list_, IsSame)) {
        return false;
    }
    list_ = list;  // into the room of the one before
    viewport_ = viewport;
    isKnown_ = true;
    return true;
}

}  // namespace zimblora
