#pragma once

#include <vector>

#include "platform/engine.h"

namespace zimblora {

class UsefulFeatures {
public:
    // Both in world units. The screen is fixed at start, so they never change.
    static Vec2 CameraSize() { return engine().camera.View().size; }
    static Rect SafeAres();

    // +1 in 51 draws of 100, else -1.
    static float GetSign();
    // From [from, to), and not `previous` if the range holds anything else.
    static int GenerateRndId(int from, int to, int previous);
    // Distinct values of [from, to): at least one, and no more than the range holds.
    static std::vector<int> GenerateRandomList(int from, int to, int count);

    template <class Wanted>
    static bool IsObjectHasType(const Behaviour& behaviour) {
        return dynamic_cast<const Wanted*>(&behaviour) != nullptr;
    }

    static float GetBezierCurveLength(const BezierPath& path);
    // The progress from `start` on that is nearest the point, the later of equals; 0 when the path stays far
    // from it.
    static float GetBezierCurveProgressByPoint(const BezierPath& path, Vec2 point, float start, float step);
};

// What the camera sees, in world units.
inline Rect View() { return engine().camera.View(); }

// Draws candidates until one's score reaches `enough`. If none does, the best of them is taken.
template <class Draw, class Score>
auto DrawUntil(Draw draw, Score score, float enough) {
    constexpr int kMostDraws = 200;
    auto best = draw();
    float bestScore = score(best);
    for (int draws = 1; draws < kMostDraws && bestScore < enough; ++draws) {
        auto candidate = draw();
        if (const float candidateScore = score(candidate); candidateScore > bestScore) {
            best = std::move(candidate);
            bestScore = candidateScore;
        }
    }
    return best;
}

// How far an area is inside the view's nearest edge; negative when it sticks out.
float MarginInView(const Rect& area);

}  // namespace zimblora
