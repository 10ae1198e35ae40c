/*
 * Reads a baked letter from JSON and writes it back. A parsed shape is handed out only after its
 * strokes and slices pass a check, so users of the result can index them without testing again.
 */
#include "mechanics/letters/letter_shape.h"

#include "platform/art/art_json.h"

namespace zimblora {

ZIMBLORA_ART_FIELDS(LetterShape::Slice, image, stroke, distance, stretch)
ZIMBLORA_ART_FIELDS(LetterShape, text, atlas, fill, outline, strokes, slices)

static bool IsSound(const LetterShape& shape) {
    // A curve is one point and then three more for each cubic piece: 4, 7 or 10 points pass, 6 do
    // not.
    const auto isCurve = [](const auto& points) { return points.size() >= 4 && points.size() % 3 == 1; };
    const auto hasStroke = [&](const auto& slice) {
        return slice.stroke >= 0 && slice.stroke < std::ssize(shape.strokes);
    };
    // A stretch image covers the slices from its own onwards, so without one on the first slice
    // the leading slices would belong to none.
    return !shape.strokes.empty() && std::ranges::all_of(shape.strokes, isCurve) &&
           std::ranges::all_of(shape.slices, hasStroke) &&
           (shape.slices.empty() || !shape.slices.front().stretch.empty());
}

std::optional<LetterShape> ParseLetterShape(std::string_view json) {
    LetterShape shape;
    // With exceptions turned off, malformed text gives a discarded value instead of a throw, and
    // ends as nullopt like an unsound shape.
    if (!ReadJson(nlohmann::json::parse(json, nullptr, false), shape) || !IsSound(shape)) return std::nullopt;
    return shape;
}

std::string ToJson(const LetterShape& shape) { return CompactJson(shape); }

}  // namespace zimblora
