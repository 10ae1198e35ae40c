#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/geometry.h"
#include "platform/media/image_file.h"

namespace zimblora {

// Where an image is not clear. With no GPU a clear pixel costs as much to draw as any other, and a letter's
// outline or a slice of its cover is mostly clear.
class InkMap {
public:
    // A rectangle in fractions of a quad, from its top left corner. Neighbours share their edges exactly, and
    // a corner of one that lies on an edge of another is listed there too, so that drawn as triangles through
    // those points, a turned quad's patches meet without a crack.
    struct Patch {
        Vec2 from{0, 0};
        Vec2 to{1, 1};
        std::vector<float> above;  // the x of corners on its top edge, left to right, its own left out
        std::vector<float> below;  // and on its bottom edge
    };

    explicit InkMap(const Image& image);

    // A few patches that do not overlap, and hold all that shows of that part of the image.
    const std::vector<Patch>& Cover(const Rect& uv) const;

private:
    using Runs = std::vector<std::pair<int, int>>;  // the first column of each, and the one after its last

    std::vector<Patch> FindPatches(const Rect& uv) const;
    static void ListNeighbourCorners(std::vector<Patch>& patches);
    Runs FindRuns(glm::ivec2 from, glm::ivec2 to) const;

    Vec2 extent_;  // of the image, in cells
    glm::ivec2 cells_;
    std::vector<bool> hasInk_;  // row by row
    mutable std::map<std::array<float, 4>, std::vector<Patch>> covers_;
};

}  // namespace zimblora
