#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/geometry.h"
#include "platform/media/image_file.h"

namespace zimblora {

// Where an image is not clear, and where it is wholly opaque. With no GPU a clear pixel costs as much to draw
// as any other, and a letter's outline or a slice of its cover is mostly clear; nor need anything be drawn
// where an opaque part of a later picture will cover it.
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

    // Of one part of the image, in fractions of that part.
    struct Parts {
        std::vector<Patch> inked;  // a few patches that do not overlap, and hold all that shows
        std::vector<Rect> solid;   // large rectangles that are opaque however the image is filtered
    };

    explicit InkMap(const Image& image);

    const Parts& PartsOf(const Rect& uv) const;
    // Lists on each patch's top and bottom edges the corners of the patches that meet it there.
    static void ListNeighbourCorners(std::vector<Patch>& patches);

private:
    using Runs = std::vector<std::pair<int, int>>;  // the first column of each, and the one after its last
    using Cells = std::vector<bool>;                // row by row

    Parts FindParts(const Rect& uv) const;
    Runs FindRuns(glm::ivec2 from, glm::ivec2 to) const;

    Vec2 extent_;  // of the image, in cells
    glm::ivec2 cells_;
    Cells hasInk_;
    Cells isSolid_;
    mutable std::map<std::array<float, 4>, Parts> parts_;
};

}  // namespace zimblora
