/*
 * Turns Bezier pieces or a list of nodes into a chain of straight steps, and finds the point at a
 * given distance along it. `Through` works out handles and hands them to `Bezier`, which adds
 * points by `Append`. The distance to each point is stored beside it, which lets `At` walk at an
 * even pace. The two behaviours build on this: one places its curve in the world, the other makes
 * one from its nodes.
 */
#include "platform/motion/curve.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace zimblora {

Curve Curve::Bezier(std::span<const Vec2> controls, int stepsPerPiece) {
    Curve curve;
    if (!controls.empty()) curve.Append(controls[0]);
    // Pieces share their end points: 7 controls make two pieces, from 0 and from 3. Controls left
    // over after the last whole piece are ignored.
    for (std::size_t i = 0; i + 3 < controls.size(); i += 3) {
        const auto piece = controls.subspan(i, 4);
        for (int step = 1; step <= stepsPerPiece; ++step) {
            // A Hermite curve whose tangents are three times the handles is the same cubic as the
            // Bezier one. Steps start at 1, since the piece's first point is already there.
            curve.Append(glm::hermite(piece[0], 3.f * (piece[1] - piece[0]), piece[3],
                                      3.f * (piece[3] - piece[2]), static_cast<float>(step) / stepsPerPiece));
        }
    }
    return curve;
}

Curve Curve::Through(std::span<const Vec2> nodes) {
    if (nodes.empty()) return {};
    const int last = static_cast<int>(nodes.size()) - 1;
    // Equal nodes give no direction, and normalising zero would give NaN.
    const auto unit = [](Vec2 way) { return way == Vec2(0) ? way : glm::normalize(way); };
    // The heading halfway between the ways in and out. At either end one of them is zero, so the
    // other decides alone.
    const auto headingAt = [&](int i) {
        return unit(unit(nodes[i] - nodes[std::max(i - 1, 0)]) +
                    unit(nodes[std::min(i + 1, last)] - nodes[i]));
    };
    std::vector<Vec2> controls{nodes[0]};
    for (int i = 0; i < last; ++i) {
        // Handles go by their own piece, so that a short one does not loop beside a long one.
        const float handle = Distance(nodes[i], nodes[i + 1]) / 3;
        controls.insert(controls.end(), {nodes[i] + handle * headingAt(i),
                                         nodes[i + 1] - handle * headingAt(i + 1), nodes[i + 1]});
    }
    return Bezier(controls);
}

Vec2 Curve::At(float distance) const {
    if (points_.empty()) return {};
    // The first point strictly beyond the distance, so the division below is never by zero, even
    // where points coincide. With distances 0, 2 and 6, a distance of 3 gives next 2 and part
    // 0.25.
    const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == 0) return points_.front();
    if (next == points_.size()) return points_.back();
    const float part = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return glm::mix(points_[next - 1], points_[next], part);
}

void Curve::Append(Vec2 point) {
    // Goes before the point is added, as `back` must still be the previous point.
    distances_.push_back(points_.empty() ? 0 : Length() + Distance(points_.back(), point));
    points_.push_back(point);
}

BezierPath::BezierPath(std::vector<Vec2> controls)
    : controls_(std::move(controls)), curve_(Curve::Bezier(controls_)), length_(curve_.Length()) {}

void BezierPath::Trim(float from, float to) {
    start_ = from;
    // Both distances count from the start of the whole curve, not of an earlier trim. On a curve
    // of length 10, from 2 to 50 leaves 8.
    length_ = std::min(to, curve_.Length()) - from;
}

Vec3 BezierPath::GetPointAt(float progress) const {
    return {object().ToWorld()(curve_.At(start_ + std::clamp(progress, 0.f, 1.f) * length_)), object().Z()};
}

float BezierPath::ApproximateLength(int steps) const {
    // The chain is built from all the controls, so the cap keeps a trimmed path from measuring
    // longer than its stretch.
    return std::min(Curve::Bezier(controls_, steps).Length(), length_) * std::abs(object().WorldScale().x);
}

// Drops each node's z, and builds the curve anew on each call.
Curve TweenPath::Line() const { return Curve::Through(std::vector<Vec2>(nodes.begin(), nodes.end())); }

}  // namespace zimblora
