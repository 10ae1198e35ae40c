#include "platform/sdl/ink_map.h"

#include <algorithm>

namespace zimblora {
namespace {

constexpr int kCellPixels = 4;
// In cells. Anything finer costs more in triangles than it saves in pixels.
constexpr int kBandHeight = 6;
constexpr int kNarrowestGap = 6;

}  // namespace

InkMap::InkMap(const Image& image)
    : extent_(Vec2(image.width, image.height) / Vec2(kCellPixels)),
      cells_(glm::ceil(extent_)),
      hasInk_(cells_.x * cells_.y) {
    const glm::ivec2 size(image.width, image.height);
    for (int row = 0; row < cells_.y; ++row) {
        for (int column = 0; column < cells_.x; ++column) {
            // Filtering spreads ink to the next pixel.
            const glm::ivec2 corner = glm::ivec2(column, row) * kCellPixels;
            const glm::ivec2 from = glm::max(corner - 1, 0);
            const glm::ivec2 to = glm::min(corner + kCellPixels + 1, size);
            bool isInked = false;
            for (int y = from.y; y < to.y && !isInked; ++y) {
                for (int x = from.x; x < to.x; ++x) isInked |= image.pixels[4 * (y * size.x + x) + 3] != 0;
            }
            hasInk_[row * cells_.x + column] = isInked;
        }
    }
}

const std::vector<InkMap::Patch>& InkMap::Cover(const Rect& uv) const {
    const auto [cover, isNew] = covers_.try_emplace({uv.min.x, uv.min.y, uv.size.x, uv.size.y});
    if (isNew) cover->second = FindPatches(uv);
    return cover->second;
}

// Band by band from the top; a band that is like the one above it only makes that one taller.
std::vector<InkMap::Patch> InkMap::FindPatches(const Rect& uv) const {
    const Rect area{uv.min * extent_, uv.size * extent_};
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(area.min)), 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(area.max())), cells_);
    const auto inQuad = [&](int column, int row) {
        return glm::clamp((Vec2(column, row) - area.min) / area.size, 0.f, 1.f);
    };

    std::vector<Patch> patches;
    Runs above;
    for (int top = from.y; top < to.y; top += kBandHeight) {
        const int bottom = std::min(top + kBandHeight, to.y);
        const Runs runs = FindRuns({from.x, top}, {to.x, bottom});
        if (runs != above) {
            for (const auto& [left, right] : runs)
                patches.push_back({inQuad(left, top), inQuad(right, bottom)});
        }
        for (auto patch = patches.end() - std::ssize(runs); patch != patches.end(); ++patch)
            patch->to.y = inQuad(0, bottom).y;
        above = runs;
    }
    ListNeighbourCorners(patches);
    return patches;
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
