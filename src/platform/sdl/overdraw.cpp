#include "platform/sdl/overdraw.h"

namespace zimblora {
namespace {

using Corners = std::array<Vec2, 4>;  // in pixels: top left, top right, bottom right, bottom left
using Patch = InkMap::Patch;

// In pixels. A smaller rectangle is not worth the triangles that it takes to draw around.
constexpr float kSmallestHiding = 32;
// What is left drawn twice along the edge of something opaque, for the rounding of its corners.
constexpr float kMargin = 1;
// The renderer shades squares of this many pixels a side, and shades a square twice where an edge crosses it.
constexpr float kSquare = 4;

Vec2 InPixels(const Corners& at, Vec2 fraction) {
    return at[0] + (at[1] - at[0]) * fraction.x + (at[3] - at[0]) * fraction.y;
}

Vec2 InFractions(const Corners& at, Vec2 pixel) {
    const Vec2 across = at[1] - at[0], down = at[3] - at[0], from = pixel - at[0];
    const float area = across.x * down.y - across.y * down.x;
    return Vec2(from.x * down.y - from.y * down.x, across.x * from.y - across.y * from.x) / area;
}

Corners CornersOf(const Rect& rect) {
    return {rect.min, Vec2(rect.right(), rect.bottom()), rect.max(), Vec2(rect.left(), rect.top())};
}

bool Holds(const Rect& rect, Vec2 point, float slack) {
    return glm::all(glm::greaterThanEqual(point, rect.min - slack)) &&
           glm::all(glm::lessThanEqual(point, rect.max() + slack));
}

enum class Into { pixels, fractions };

// An upright rectangle within `rect` once the quad's corners `at` map it into pixels or into fractions of the
// quad, which may turn it: between the middle two of its corners' x and y. Empty when the quad is sheared so
// much that this falls outside.
Rect UprightWithin(const Rect& rect, const Corners& at, Into into, float slack) {
    const auto map = [&](Vec2 point) {
        return into == Into::pixels ? InPixels(at, point) : InFractions(at, point);
    };
    const auto back = [&](Vec2 point) {
        return into == Into::pixels ? InFractions(at, point) : InPixels(at, point);
    };
    std::array<float, 4> xs{}, ys{};
    const Corners corners = CornersOf(rect);
    for (int i = 0; i < 4; ++i) {
        const Vec2 mapped = map(corners[i]);
        xs[i] = mapped.x;
        ys[i] = mapped.y;
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    const Rect within = Rect::Between({xs[1], ys[1]}, {xs[2], ys[2]});
    for (const Vec2 corner : CornersOf(within)) {
        if (!Holds(rect, back(corner), slack)) return {};
    }
    return within;
}

// What of `patch` lies outside `holes`, as rectangles. The holes' edges cut it into a grid; each row's runs
// of open cells are joined, and a run that spans just what the one above it spans makes that one taller.
void AddOutside(const Patch& patch, std::span<const Rect> holes, std::vector<Patch>& pieces) {
    std::vector<Rect> inside;
    std::vector<float> xs{patch.from.x, patch.to.x}, ys{patch.from.y, patch.to.y};
    for (const Rect& hole : holes) {
        const Vec2 from = glm::max(patch.from, hole.min), to = glm::min(patch.to, hole.max());
        if (from.x >= to.x || from.y >= to.y) continue;
        inside.push_back(Rect::Between(from, to));
        xs.insert(xs.end(), {from.x, to.x});
        ys.insert(ys.end(), {from.y, to.y});
    }
    if (inside.empty()) {
        pieces.push_back({patch.from, patch.to});
        return;
    }
    for (auto* edges : {&xs, &ys}) {
        std::ranges::sort(*edges);
        edges->erase(std::ranges::unique(*edges).begin(), edges->end());
    }
    const auto isOpen = [&](std::size_t column, std::size_t row) {
        const Vec2 middle((xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2);
        return std::ranges::none_of(inside, [&](const Rect& hole) { return hole.Contains(middle); });
    };

    struct Run {
        std::size_t left, right, piece;
    };
    std::vector<Run> above, runs;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        runs.clear();
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            if (!isOpen(column, row)) continue;
            if (runs.empty() || runs.back().right != column) runs.push_back({column, column, 0});
            runs.back().right = column + 1;
        }
        for (Run& run : runs) {
            const auto same = std::ranges::find_if(
                above, [&](const Run& upper) { return upper.left == run.left && upper.right == run.right; });
            if (same != above.end()) {
                run.piece = same->piece;
                pieces[run.piece].to.y = ys[row + 1];
            } else {
                run.piece = pieces.size();
                pieces.push_back({{xs[run.left], ys[row]}, {xs[run.right], ys[row + 1]}});
            }
        }
        above.swap(runs);
    }
}

}  // namespace

// From the front back, so that each quad is cut by all that lies in front of it.
void Overdraw::Find(std::span<const Quad> list, std::span<const InkMap::Parts* const> parts,
                    const Affine& toPixels) {
    hiding_.clear();
    shown_.assign(list.size(), {});
    if (cuts_.size() < list.size()) cuts_.resize(list.size());
    for (std::size_t i = list.size(); i-- > 0;) {
        const Quad& quad = list[i];
        Corners at{};
        std::ranges::transform(quad.corners, at.begin(), toPixels);
        const Vec2 across = at[1] - at[0], down = at[3] - at[0];
        const bool isFlat = across.x * down.y == across.y * down.x;
        if (isFlat || (quad.top.a <= 0 && quad.bottom.a <= 0)) continue;  // it would draw nothing
        shown_[i] = parts[i]->inked;
        if (Cut(at, quad.IsUpright(), parts[i]->inked, cuts_[i])) shown_[i] = cuts_[i];
        if (quad.top.a >= 1 && quad.bottom.a >= 1) AddHiding(at, *parts[i]);
    }
}

void Overdraw::AddHiding(const Corners& at, const InkMap::Parts& parts) {
    for (const Rect& solid : parts.solid) {
        const Rect within = UprightWithin(solid, at, Into::pixels, 1e-5f);
        // Holes whose sides lie between the renderer's squares cut none of them in two.
        const Rect hiding = Rect::Between(glm::ceil((within.min + kMargin) / kSquare) * kSquare,
                                          glm::floor((within.max() - kMargin) / kSquare) * kSquare);
        if (hiding.size.x >= kSmallestHiding && hiding.size.y >= kSmallestHiding) hiding_.push_back(hiding);
    }
}

// False, and `cut` untouched, when nothing hides any of it. A turned quad is cut as an upright one is, in
// fractions of itself; its pieces' corners are then listed on their neighbours' edges.
bool Overdraw::Cut(const Corners& at, bool isUpright, std::span<const Patch> patches,
                   std::vector<Patch>& cut) const {
    Rect bounds = Rect::Between(at[0], at[0]);
    for (const Vec2 corner : at)
        bounds = Rect::Between(glm::min(bounds.min, corner), glm::max(bounds.max(), corner));

    std::vector<Rect> holes;
    for (const Rect& hiding : hiding_) {
        if (hiding.left() >= bounds.right() || hiding.right() <= bounds.left() ||
            hiding.bottom() >= bounds.top() || hiding.top() <= bounds.bottom())
            continue;
        const Rect within = UprightWithin(hiding, at, Into::fractions, 1e-3f);
        const Rect hole = Rect::Between(glm::max(within.min, 0.f), glm::min(within.max(), 1.f));
        if (!hole.empty()) holes.push_back(hole);
    }
    if (holes.empty()) return false;
    cut.clear();
    for (const Patch& patch : patches) AddOutside(patch, holes, cut);
    if (!isUpright) InkMap::ListNeighbourCorners(cut);
    return true;
}

}  // namespace zimblora
