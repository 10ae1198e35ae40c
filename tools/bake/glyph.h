#pragma once

#include "files.h"
#include "platform/geometry.h"

namespace zimblora::bake {

// One movement of the pen, with y down.
class Stroke {
public:
    explicit Stroke(std::vector<Vec2> curve);

    const std::vector<Vec2>& curve() const { return curve_; }  // point, handle, handle, point, ...
    const std::vector<Vec2>& points() const { return points_; }
    float length() const { return distances_.back(); }
    Vec2 At(float distance) const;
    std::vector<Vec2> Between(float from, float to) const;

private:
    std::vector<Vec2> curve_;
    std::vector<Vec2> points_;
    std::vector<float> distances_;  // of each point from the start
};

// A letter or digit, around its own centre.
struct Glyph {
    std::string text;
    float thickness = 0;
    Rect bounds;  // of the centre lines
    std::vector<Stroke> strokes;
};

inline bool IsDigit(const std::string& text) { return text[0] >= '0' && text[0] <= '9'; }

std::vector<Glyph> ReadGlyphs(const Path& file);
// From the language's alphabet or the digits, in the folder `letters`.
Glyph FindGlyph(const Path& letters, const std::string& language, const std::string& text);

}  // namespace zimblora::bake
