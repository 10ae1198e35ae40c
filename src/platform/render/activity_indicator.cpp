/*
 * Shows the loading ring as an object of its own, which Start creates and Stop destroys. Drawing
 * keeps no state: the dots stand still, and their brightness follows from the real time.
 */
#include "platform/render/activity_indicator.h"

#include "platform/engine.h"

namespace zimblora {
namespace {

constexpr int kDots = 10;
constexpr float kRingRadius = 30;
constexpr float kDotRadius = 7;
constexpr float kDiscEmPixels = 192;
constexpr float kTurnsPerSecond = 1;
constexpr float kFaintest = 0.2f;
constexpr Color kDotColor = Rgb(0x4a3426);
constexpr Vec3 kPlace{0, -410, -18};

}  // namespace

void ActivityIndicator::Start(Style) {
    // Clears an active ring first, so that repeated starts do not pile up.
    Stop();
    NewObject("ActivityIndicator", kPlace).Add<ActivityIndicator>();
}

void ActivityIndicator::Stop() {
    for (auto* indicator : engine().world.FindActive<ActivityIndicator>()) indicator->object().Destroy();
}

Rect ActivityIndicator::LocalBounds() const { return Rect::Around({}, Vec2(2 * (kRingRadius + kDotRadius))); }

void ActivityIndicator::Draw(DrawList& list) const {
    // This font's full stop is a smooth disc.
    GlyphCache& glyphs = engine().glyphs;
    const auto disc = glyphs.GetPicture(glyphs.GetFont(std::string(kComfortaa)), U'.', kDiscEmPixels, 0);
    if (!disc.texture) return;
    const auto turn = static_cast<float>(glm::fract(engine().clock.realTime * kTurnsPerSecond));
    for (int dot = 0; dot < kDots; ++dot) {
        const float along = static_cast<float>(dot) / kDots;
        const Rect area = Rect::Around(kRingRadius * UnitVector(-360 * along), Vec2(2 * kDotRadius));
        // The bright end runs round the ring. At turn 0.25 the dot at 0.2 gets a fraction of 0.95
        // and alpha 0.96, while the one at 0.3 gets 0.05 and alpha 0.24.
        const float alpha = glm::mix(kFaintest, 1.f, glm::fract(along - turn));
        list.push_back(Quad::Of(disc.texture, object().ToWorld(), area, disc.uv, kDotColor * White(alpha)));
    }
}

}  // namespace zimblora
