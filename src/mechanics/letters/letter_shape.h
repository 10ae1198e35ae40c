#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zimblora {

// A scene's letter as baked from its strokes: "Images/Letters/Level_13-en.json", beside the painted picture
// of the same name. Everything is in world units from the picture's centre, with y up.
struct LetterShape {
    // One slice of the white cover: what the brush newly reaches at `distance` along a stroke.
    struct Slice {
        std::string image;  // its pivot is the picture's centre
        int stroke = 0;
        float distance = 0;
        std::string stretch;  // if not "", one image of the slices from this up to the next that has one
    };

    std::string text;   // the character, as UTF-8
    std::string atlas;  // holds the slices and "outline", the unpainted letter's rim and shadow
    Color fill{};
    Color outline{};
    std::vector<std::vector<Vec2>>
        strokes;                // cubic curves in writing order: point, handle, handle, point, ...
    std::vector<Slice> slices;  // in the order in which they are painted
};

std::optional<LetterShape> ParseLetterShape(std::string_view json);
std::string ToJson(const LetterShape& shape);

}  // namespace zimblora
