#pragma once

#include "canvas.h"
#include "glyph.h"

namespace zimblora::bake {

struct Paint {
    Color top{};
    Color bottom{};
    Color outline{};
};

// The pictures of one letter, all around its centre. The game lays them down in this order: painted,
// outline, cover.
struct Letter {
    struct Slice {
        Canvas picture;
        int stroke = 0;
        float distance = 0;
    };

    Glyph glyph;
    Paint paint;

    // As much room on each side of the centre as on the other.
    Rect Area() const;
    Canvas Painted(float density = kLargeDensity) const;
    // The rim and the shadow, clear inside.
    Canvas Outline() const;
    // The white inside, cut into what the brush newly reaches at each of its steps.
    std::vector<Slice> Cover() const;
};

}  // namespace zimblora::bake
