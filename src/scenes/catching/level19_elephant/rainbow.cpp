/*
 * Runs the rainbow's fades, each step starting the next. One showing lasts 6 to 9 seconds: 2 in, 2
 * to 5 of stay, 2 out.
 */
#include "scenes/catching/level19_elephant/rainbow.h"

namespace zimblora {
namespace {

constexpr float kFadeTime = 2;
constexpr Vec2 kStayTime{2, 5};

}  // namespace

void Level19_Rainbow::SetAlpha(float from, float to, const std::string& onComplete) {
    tween::ValueTo(
        object(),
        {.from = from, .to = to, .time = kFadeTime, .onUpdate = "OnColorUpdate", .onComplete = onComplete});
}

void Level19_Rainbow::OnShowComplete() { Invoke("Hide", random::Float(kStayTime)); }

}  // namespace zimblora
