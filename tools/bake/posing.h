#pragma once

#include "art.h"

namespace zimblora::bake {

// A character in one pose, in its drawing's coordinates.
class Figure {
public:
    // At rest, or `time` seconds into `clip`.
    Figure(const Art& art, const Rig& rig, const Clip* clip = nullptr, float time = 0);

    void DrawOn(cairo_t* context) const;
    Rect Bounds() const;
    Vec2 Pivot(int bone) const { return parts_[bone].place(Vec2(0)); }

private:
    struct Part {
        Affine place;
        Affine picturePlace;
        const Canvas* picture = nullptr;
        float alpha = 1;
        bool shown = true;
        int order = 0;
    };

    std::vector<Part> VisibleParts() const;

    std::vector<Part> parts_;  // one for each bone
};

}  // namespace zimblora::bake
