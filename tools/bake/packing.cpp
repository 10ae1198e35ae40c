/*
 * Packs boxes into a small rectangle by trying a range of widths and keeping the cheapest result.
 * PackBoxes sorts the boxes by height once, PackInWidth lays them out in each width, and Cost
 * compares the layouts.
 */
#include "packing.h"

#include <climits>
#include <numeric>

namespace zimblora::bake {
namespace {

constexpr int kWidthStep = 128;

// Drops each box in turn to the lowest place on the skyline that the earlier ones make.
std::optional<Packing> PackInWidth(const std::vector<glm::ivec2>& boxes, const std::vector<int>& order,
                                   int width) {
    Packing packing{.corners = std::vector<glm::ivec2>(boxes.size())};
    // For each column, the first free y.
    std::vector<int> skyline(width);
    for (const int index : order) {
        const glm::ivec2 box = boxes[index];
        if (box.x > width) return std::nullopt;
        glm::ivec2 best(0, INT_MAX);
        for (int x = 0; x + box.x <= width; ++x) {
            // A box cannot lie higher than its first column's skyline, and a start inside a flat
            // run is no better than the start one column to its left, so both are skipped.
            if (skyline[x] >= best.y || (x > 0 && skyline[x] == skyline[x - 1])) continue;
            const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + box.x);
            if (y < best.y) best = {x, y};
        }
        std::fill_n(skyline.begin() + best.x, box.x, best.y + box.y);
        packing.corners[index] = best;
        packing.size = glm::max(packing.size, best + box);
    }
    return packing;
}

// The area, with a slight liking for squares.
int Cost(const Packing& packing) {
    const int side = std::max(packing.size.x, packing.size.y);
    // 1024 x 1024 costs 1081344 and 2048 x 512 costs 1179648, though their areas are equal.
    return packing.size.x * packing.size.y + side * side / 32;
}

}  // namespace

std::optional<Packing> PackBoxes(const std::vector<glm::ivec2>& boxes, int maxSide) {
    std::vector<int> tallestFirst(boxes.size());
    // Indices are sorted, not boxes, so that corners keep the caller's order.
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](int index) { return boxes[index].y; });

    std::optional<Packing> best;
    for (int width = maxSide; width > 0; width -= kWidthStep) {
        auto packing = PackInWidth(boxes, tallestFirst, width);
        if (!packing || packing->size.y > maxSide) continue;
        if (!best || Cost(*packing) < Cost(*best)) best = std::move(packing);
    }
    return best;
}

}  // namespace zimblora::bake
