#include "platform/sdl/ink_map.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace zimblora {
namespace {

constexpr int kCellPixels = 4;
// In cells. The renderer shades the squares that a triangle's edge crosses twice, once for each side, so an
// edge costs about as much as a strip of that many cells along it.
constexpr int kEdgeCost = 2;
constexpr int kBandHeight = 3;
constexpr int kNarrowestGap = 10;
// Hiding costs triangles where it cuts, so only a few large rectangles are worth it.
constexpr int kMostSolid = 16;
constexpr int kSmallestSolid = 16 * 16;

struct CellRect {
    glm::ivec2 from{}, to{};
    int Area() const { return (to.x - from.x) * (to.y - from.y); }
    int Cost() const { return Area() + kEdgeCost * (to.x - from.x + to.y - from.y); }
    CellRect Joined(const CellRect& other) const {
        return {glm::min(from, other.from), glm::max(to, other.to)};
    }
    bool IsBeside(const CellRect& other) const {
        return from.x <= other.to.x && other.from.x <= to.x && from.y < other.to.y && other.from.y < to.y;
    }
};

bool IsAbove(const CellRect& upper, int left, int right) { return upper.from.x < right && left < upper.to.x; }

// Band by band from the top. A run under one patch of the band above, and that patch over no other run,
// makes the patch taller, and wider if need be, when one patch draws cheaper than two.
std::vector<CellRect> Gather(const std::vector<std::vector<std::pair<int, int>>>& bands, int top,
                             int bottom) {
    std::vector<CellRect> patches;
    std::vector<std::size_t> above, below;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const auto& runs = bands[band];
        const int y = top + static_cast<int>(band) * kBandHeight, next = std::min(y + kBandHeight, bottom);
        below.clear();
        for (const auto& [left, right] : runs) {
            const CellRect run{{left, y}, {right, next}};
            const auto over = [&](std::size_t patch) { return IsAbove(patches[patch], left, right); };
            std::size_t grown = patches.size();
            if (std::ranges::count_if(above, over) == 1) {
                const std::size_t patch = *std::ranges::find_if(above, over);
                const auto under = [&](const auto& other) {
                    return IsAbove(patches[patch], other.first, other.second);
                };
                const CellRect joined = patches[patch].Joined(run);
                const bool crowds = std::ranges::any_of(patches, [&](const CellRect& other) {
                    return &other != &patches[patch] && joined.IsBeside(other);
                });
                if (std::ranges::count_if(runs, under) == 1 && !crowds &&
                    joined.Cost() <= patches[patch].Cost() + run.Cost()) {
                    patches[patch] = joined;
                    grown = patch;
                }
            }
            if (grown == patches.size()) patches.push_back(run);
            below.push_back(grown);
        }
        above.swap(below);
    }
    return patches;
}

// Of the cells that are set, row by row; each row's columns of set cells down to it stand as bars.
CellRect LargestRectangle(const std::vector<bool>& cells, int width) {
    CellRect best;
    std::vector<int> height(width + 1);  // the last, always 0, empties the stack
    std::vector<int> rising;             // columns whose bars rise from left to right
    for (int row = 0; row * width < std::ssize(cells); ++row) {
        for (int column = 0; column < width; ++column)
            height[column] = cells[row * width + column] ? height[column] + 1 : 0;
        rising.clear();
        for (int column = 0; column <= width; ++column) {
            while (!rising.empty() && height[rising.back()] >= height[column]) {
                const int bar = height[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const CellRect found{{left, row + 1 - bar}, {column, row + 1}};
                if (found.Area() > best.Area()) best = found;
            }
            rising.push_back(column);
        }
    }
    return best;
}

}  // namespace

InkMap::InkMap(const Image& image)
    : extent_(Vec2(image.width, image.height) / Vec2(kCellPixels)),
      cells_(glm::ceil(extent_)),
      hasInk_(cells_.x * cells_.y),
      isSolid_(cells_.x * cells_.y) {
    // Of each cell and the pixels around it, which filtering reaches: the alpha bits that all of them have,
    // and those that any has. Row by row of pixels, whole pixels at a time; a row all of one alpha, as most
    // of a background's are, counts for its rows of cells whole.
    const glm::ivec2 size(image.width, image.height);
    const auto bitsOf = [&](int y, int from, int to) {
        std::uint32_t all = ~0u, any = 0;
        for (int x = from; x < to; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, &image.pixels[4 * (y * size.x + x)], 4);
            all &= pixel;
            any |= pixel;
        }
        using Bytes = std::array<std::uint8_t, 4>;
        return std::pair(std::bit_cast<Bytes>(all)[3], std::bit_cast<Bytes>(any)[3]);
    };
    std::vector<std::uint8_t> all(hasInk_.size(), 255), any(hasInk_.size(), 0);
    std::vector<std::uint8_t> rowAll(cells_.y, 255), rowAny(cells_.y, 0);
    for (int y = 0; y < size.y; ++y) {
        const int firstRow = std::max(y - 1, 0) / kCellPixels;
        const int lastRow = std::min((y + 1) / kCellPixels, cells_.y - 1);
        if (const auto [allInRow, anyInRow] = bitsOf(y, 0, size.x); allInRow == anyInRow) {
            for (int row = firstRow; row <= lastRow; ++row) {
                rowAll[row] &= allInRow;
                rowAny[row] |= anyInRow;
            }
            continue;
        }
        for (int column = 0; column < cells_.x; ++column) {
            const int from = std::max(column * kCellPixels - 1, 0);
            const int to = std::min((column + 1) * kCellPixels + 1, size.x);
            const auto [allInStretch, anyInStretch] = bitsOf(y, from, to);
            for (int cell = firstRow * cells_.x + column; cell <= lastRow * cells_.x + column;
                 cell += cells_.x) {
                all[cell] &= allInStretch;
                any[cell] |= anyInStretch;
            }
        }
    }
    for (std::size_t cell = 0; cell < hasInk_.size(); ++cell) {
        const std::size_t row = cell / cells_.x;
        hasInk_[cell] = (any[cell] | rowAny[row]) != 0;
        isSolid_[cell] = (all[cell] & rowAll[row]) == 255;
    }
}

const InkMap::Parts& InkMap::PartsOf(const Rect& uv) const {
    const auto [parts, isNew] = parts_.try_emplace({uv.min.x, uv.min.y, uv.size.x, uv.size.y});
    if (isNew) parts->second = FindParts(uv);
    return parts->second;
}

InkMap::Parts InkMap::FindParts(const Rect& uv) const {
    const Rect area{uv.min * extent_, uv.size * extent_};
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(area.min)), 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(area.max())), cells_);
    const auto inQuad = [&](glm::ivec2 cell) {
        return glm::clamp((Vec2(cell) - area.min) / area.size, 0.f, 1.f);
    };

    std::vector<Runs> bands;
    for (int top = from.y; top < to.y; top += kBandHeight)
        bands.push_back(FindRuns({from.x, top}, {to.x, std::min(top + kBandHeight, to.y)}));
    Parts parts;
    for (const CellRect& patch : Gather(bands, from.y, to.y))
        parts.inked.push_back({inQuad(patch.from), inQuad(patch.to)});
    ListNeighbourCorners(parts.inked);

    // The largest opaque rectangle, then the largest of what it leaves, and so on.
    const int width = to.x - from.x;
    std::vector<bool> isLeft(std::max(width * (to.y - from.y), 0));
    for (int row = from.y; row < to.y; ++row) {
        for (int column = from.x; column < to.x; ++column)
            isLeft[(row - from.y) * width + column - from.x] = isSolid_[row * cells_.x + column];
    }
    while (std::ssize(parts.solid) < kMostSolid) {
        const CellRect found = LargestRectangle(isLeft, width);
        if (found.Area() < kSmallestSolid) break;
        parts.solid.push_back(Rect::Between(inQuad(from + found.from), inQuad(from + found.to)));
        for (int row = found.from.y; row < found.to.y; ++row)
            std::fill_n(isLeft.begin() + row * width + found.from.x, found.to.x - found.from.x, false);
    }
    return parts;
}

// Only a top edge meets a bottom one: the runs of a band are apart.
void InkMap::ListNeighbourCorners(std::vector<Patch>& patches) {
    const auto note = [](std::vector<float>& edge, const Patch& on, const Patch& other) {
        for (const float x : {other.from.x, other.to.x}) {
            if (x > on.from.x && x < on.to.x) edge.push_back(x);
        }
    };
    for (Patch& upper : patches) {
        for (Patch& lower : patches) {
            if (upper.to.y != lower.from.y) continue;
            note(upper.below, upper, lower);
            note(lower.above, lower, upper);
        }
    }
    for (Patch& patch : patches) {
        std::ranges::sort(patch.above);
        std::ranges::sort(patch.below);
    }
}

InkMap::Runs InkMap::FindRuns(glm::ivec2 from, glm::ivec2 to) const {
    Runs runs;
    for (int column = from.x; column < to.x; ++column) {
        bool isInked = false;
        for (int row = from.y; row < to.y; ++row) isInked |= hasInk_[row * cells_.x + column];
        if (!isInked) continue;
        if (runs.empty() || column - runs.back().second >= kNarrowestGap) runs.emplace_back(column, column);
        runs.back().second = column + 1;
    }
    return runs;
}

}  // namespace zimblora
