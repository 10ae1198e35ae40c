#include "platform/render/activity_indicator.h"

#include "platform/engine.h"

namespace zimblora {
namespace {

constexpr int kDots = 10;
constexpr float kRingRadius = 30;
constexpr float kDotRadius = 6;
constexpr float kTurnsPerSecond = 1;
constexpr float kFaintest = 0.2f;
constexpr Color kDotColor = Rgb(0x4a3426);
constexpr Vec3 kPlace{0, -410, -18};

// A regular octagon: a band across the middle, and a trapezium above and below it.
void DrawDot(DrawList& list, Vec2 center, Color color) {
    constexpr int kCorners[3][4] = {{0, 1, 2, 3}, {0, 3, 4, 7}, {4, 5, 6, 7}};
    for (const auto& corners : kCorners) {
        Quad quad{.top = color, .bottom = color};
        for (int i = 0; i < 4; ++i)
            quad.corners[i] = center + kDotRadius * UnitVector(45 * (corners[i] + 0.5f));
        list.push_back(quad);
    }
}

}  // namespace

void ActivityIndicator::Start(Style) {
    Stop();
    NewObject("ActivityIndicator", kPlace).Add<ActivityIndicator>();
}

void ActivityIndicator::Stop() {
    for (auto* indicator : engine().world.FindActive<ActivityIndicator>()) indicator->object().Destroy();
}

Rect ActivityIndicator::LocalBounds() const { return Rect::Around({}, Vec2(2 * (kRingRadius + kDotRadius))); }

void ActivityIndicator::Draw(DrawList& list) const {
    const auto turn = static_cast<float>(glm::fract(engine().clock.realTime * kTurnsPerSecond));
    for (int dot = 0; dot < kDots; ++dot) {
        const float along = static_cast<float>(dot) / kDots;
        DrawDot(list, object().ToWorld()(kRingRadius * UnitVector(-360 * along)),
                {Vec3(kDotColor), glm::mix(kFaintest, 1.f, glm::fract(along - turn))});
    }
}

}  // namespace zimblora
