/*
 * Stateless helpers for screen geometry, random draws and Bezier paths, measured in world units
 * where they concern the view.
 */
#include "framework/util/useful_features.h"

#include <numeric>

namespace zimblora {

Rect UsefulFeatures::SafeAres() {
    const Screen& screen = engine().screen;
    // One factor, taken from the height, serves both axes: a view 10 units high on 1000 pixels
    // gives 0.01.
    const float unitsPerPixel = CameraSize().y / screen.size.y;
    return {screen.safeArea.min * unitsPerPixel, screen.safeArea.size * unitsPerPixel};
}

float UsefulFeatures::GetSign() { return random::Percent() <= 50 ? 1 : -1; }

int UsefulFeatures::GenerateRndId(int from, int to, int previous) {
    if (previous < from || previous >= to || to - from < 2) return random::Int(from, to);
    // Draws from one value fewer, then steps over `previous`: for [1, 5) and 3 it draws 1 to 3,
    // and a 3 becomes 4.
    const int id = random::Int(from, to - 1);
    return id < previous ? id : id + 1;
}

std::vector<int> UsefulFeatures::GenerateRandomList(int from, int to, int count) {
    std::vector<int> left(std::max(to - from, 0));
    std::iota(left.begin(), left.end(), from);
    std::vector<int> list;
    // Drawn values leave the pool, so none repeats; a count of zero or less still yields one.
    while (!left.empty() && std::ssize(list) < std::max(count, 1)) {
        const auto drawn = left.begin() + random::Index(left);
        list.push_back(*drawn);
        left.erase(drawn);
    }
    return list;
}

float UsefulFeatures::GetBezierCurveLength(const BezierPath& path) { return path.ApproximateLength(10); }

float UsefulFeatures::GetBezierCurveProgressByPoint(const BezierPath& path, Vec2 point, float start,
                                                    float step) {
    constexpr float kFarthest = 100;
    float best = kFarthest;
    float result = 0;
    // The last step is cut to end exactly at 1: from 0.5 by 0.2 it tries 0.5, 0.7, 0.9 and 1. A
    // step of zero or less jumps straight to the end.
    for (float t = start; t <= 1; t = step > 0 ? std::min(t + step, 1.f) : 1) {
        if (const float distance = Distance(path.GetPointAt(t), point);
            distance < kFarthest && distance <= best) {
            best = distance;
            result = t;
        }
        // Without this the loop would repeat at 1 forever, since the step is capped there.
        if (t == 1) break;
    }
    return result;
}

float MarginInView(const Rect& area) {
    const Vec2 margin = glm::min(area.min - View().min, View().max() - area.max());
    // The smallest of the four gaps wins: 2, 5, 3 and -1 give -1.
    return std::min(margin.x, margin.y);
}

}  // namespace zimblora
