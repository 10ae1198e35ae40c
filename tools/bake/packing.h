#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"

namespace zimblora::bake {

struct Packing {
    glm::ivec2 size{};
    std::vector<glm::ivec2> corners;  // one for each box
};

// Lays boxes side by side in as small an area as it finds; nothing when they do not fit in `maxSide` squared.
// Even sizes give even corners.
std::optional<Packing> PackBoxes(const std::vector<glm::ivec2>& boxes, int maxSide);

}  // namespace zimblora::bake
