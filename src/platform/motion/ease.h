#pragma once

namespace zimblora {

enum class Ease {
    linear,
    easeInQuad,
    easeOutQuad,
    easeInQuart,
    easeOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInCirc,
    easeInBack,
    easeOutBack,
    easeOutElastic,
};

// Exactly 0 at 0 and exactly 1 at 1.
float Eased(Ease ease, float progress);

}  // namespace zimblora
