#include "mechanics/layout/letter_points.h"

#include <limits>

#include "platform/motion/curve.h"

namespace zimblora {
namespace {

constexpr float kClearShare = 0.72f;  // of the spacing: the least room between two points
constexpr float kSqueezedShare = 0.65f;
constexpr float kLeadIn = 15;  // a point at the very start of a ring could be taken for its end
constexpr float kSearchStep = 5;

float Clearance(const std::vector<LetterPoint>& points, Vec2 position) {
    float nearest = std::numeric_limits<float>::max();
    for (const LetterPoint& point : points) nearest = std::min(nearest, Distance(point.position, position));
    return nearest;
}

// The distance along the curve, after `from` and up to `to`, that is farthest from every point.
float Roomiest(const std::vector<LetterPoint>& points, const Curve& curve, float from, float to) {
    float roomiest = to;
    for (float distance = to; distance > from; distance -= kSearchStep) {
        if (Clearance(points, curve.At(distance)) > Clearance(points, curve.At(roomiest)))
            roomiest = distance;
    }
    return roomiest;
}

void AddStroke(std::vector<LetterPoint>& points, int stroke, const Curve& curve, float spacing) {
    const std::size_t before = points.size();
    const auto add = [&](float distance) { points.push_back({stroke, distance, curve.At(distance)}); };
    const auto clearance = [&](float distance) { return Clearance(points, curve.At(distance)); };

    const float length = curve.Length();
    const float least = spacing * kClearShare;
    if (length > least + kLeadIn && clearance(kLeadIn) >= least) add(kLeadIn);

    const float gaps = std::max(std::round(length / spacing), 1.f);
    for (float gap = 1; gap <= gaps; ++gap) {
        // A place that is taken gives way to the nearest free one before it.
        float distance = length * gap / gaps;
        const float earliest = points.size() > before ? points.back().distance : 0;
        while (distance > earliest && clearance(distance) < least) distance -= kSearchStep;
        if (distance > earliest) add(distance);
    }
    if (points.size() > before) return;

    add(Roomiest(points, curve, 0, length));
}

}  // namespace

std::vector<LetterPoint> LetterPoints(const LetterShape& shape, float spacing) {
    std::vector<LetterPoint> points;
    for (int stroke = 0; stroke < std::ssize(shape.strokes); ++stroke)
        AddStroke(points, stroke, Curve::Bezier(shape.strokes[stroke]), spacing);
    return points;
}

void FillGaps(std::vector<LetterPoint>& points, const LetterShape& shape, float spacing) {
    for (auto next = points.begin(); next != points.end(); ++next) {
        const int stroke = next->stroke;
        const Curve curve = Curve::Bezier(shape.strokes[stroke]);
        const bool isFirst = next == points.begin() || std::prev(next)->stroke != stroke;
        const float distance =
            Roomiest(points, curve, isFirst ? kLeadIn : std::prev(next)->distance, next->distance);
        if (Clearance(points, curve.At(distance)) >= spacing * kSqueezedShare)
            next = points.insert(next, {stroke, distance, curve.At(distance)});
    }
}

}  // namespace zimblora
