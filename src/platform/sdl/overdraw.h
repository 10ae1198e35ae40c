#pragma once

#include <span>
#include <vector>

#include "platform/render/graphics.h"
#include "platform/sdl/ink_map.h"

namespace zimblora {

// What of each quad in a frame will show. With no GPU a pixel costs as much to draw when an opaque picture
// later covers it, and most of a scene's pictures stand on its background.
class Overdraw {
public:
    // `parts` are the quads' own, one for each.
    void Find(std::span<const Quad> list, std::span<const InkMap::Parts* const> parts,
              const Affine& toPixels);

    // A quad's patches, less what is hidden.
    std::span<const InkMap::Patch> Shown(std::size_t quad) const { return shown_[quad]; }

private:
    void AddHiding(const std::array<Vec2, 4>& corners, const InkMap::Parts& parts);
    bool Cut(const std::array<Vec2, 4>& corners, bool isUpright, std::span<const InkMap::Patch> patches,
             std::vector<InkMap::Patch>& cut) const;

    std::vector<Rect> hiding_;  // in pixels, by the quads in front of the one being cut
    std::vector<std::span<const InkMap::Patch>> shown_;
    std::vector<std::vector<InkMap::Patch>> cuts_;  // kept from frame to frame, as they hardly change
};

}  // namespace zimblora
