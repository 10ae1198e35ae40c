#pragma once

#include <span>
#include <vector>

#include "platform/scene/scene_object.h"

namespace zimblora {

// A curve that is walked at an even pace.
class Curve {
public:
    // Cubic pieces: point, handle, handle, point, ...
    static Curve Bezier(std::span<const Vec2> controls, int stepsPerPiece = 24);
    // A smooth line through the nodes.
    static Curve Through(std::span<const Vec2> nodes);

    float Length() const { return distances_.empty() ? 0 : distances_.back(); }
    // Stops at the ends.
    Vec2 At(float distance) const;

private:
    void Append(Vec2 point);

    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

// A bezier path in the space of its object.
class BezierPath final : public Behaviour {
public:
    explicit BezierPath(std::vector<Vec2> controls);

    // In the world; progress runs from 0 to 1 at an even pace.
    Vec3 GetPointAt(float progress) const;
    // In the world, by that many straight steps between each two anchors.
    float ApproximateLength(int steps) const;

    // Keeps only the stretch between two distances along the whole curve.
    void Trim(float from, float to);
    float LocalLength() const { return length_; }

private:
    std::vector<Vec2> controls_;
    Curve curve_;
    float start_ = 0;
    float length_;
};

// The nodes of a path tween.
class TweenPath final : public Behaviour {
public:
    std::vector<Vec3> nodes;

    Curve Line() const;
};

}  // namespace zimblora
