#include "mechanics/letters/letter_shape.h"

#include "platform/art/geometry_json.h"

namespace zimblora {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LetterShape::Slice, image, stroke, distance, stretch)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LetterShape, text, atlas, fill, outline, strokes, slices)

static bool IsSound(const LetterShape& shape) {
    const auto isCurve = [](const auto& points) { return points.size() >= 4 && points.size() % 3 == 1; };
    const auto hasStroke = [&](const auto& slice) {
        return slice.stroke >= 0 && slice.stroke < std::ssize(shape.strokes);
    };
    return !shape.strokes.empty() && std::ranges::all_of(shape.strokes, isCurve) &&
           std::ranges::all_of(shape.slices, hasStroke) &&
           (shape.slices.empty() || !shape.slices.front().stretch.empty());
}

std::optional<LetterShape> ParseLetterShape(std::string_view json) {
    try {
        auto shape = nlohmann::json::parse(json).get<LetterShape>();
        if (!IsSound(shape)) return std::nullopt;
        return shape;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string ToJson(const LetterShape& shape) { return CompactJson(shape); }

}  // namespace zimblora
