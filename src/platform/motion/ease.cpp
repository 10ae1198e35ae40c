/*
 * Maps linear progress to eased progress with GLM's easing functions, after settling both ends
 * itself.
 */
#include "platform/motion/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace zimblora {

float Eased(Ease ease, float progress) {
    // GLM's functions are defined only from 0 to 1, and rounding could leave some of them just off
    // the exact ends.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::linear: return progress;
        case Ease::easeInQuad: return glm::quadraticEaseIn(progress);
        case Ease::easeOutQuad: return glm::quadraticEaseOut(progress);
        case Ease::easeInQuart: return glm::quarticEaseIn(progress);
        case Ease::easeOutQuint: return glm::quinticEaseOut(progress);
        case Ease::easeInSine: return glm::sineEaseIn(progress);
        case Ease::easeOutSine: return glm::sineEaseOut(progress);
        case Ease::easeInOutSine: return glm::sineEaseInOut(progress);
        case Ease::easeInExpo: return glm::exponentialEaseIn(progress);
        case Ease::easeOutExpo: return glm::exponentialEaseOut(progress);
        case Ease::easeInCirc: return glm::circularEaseIn(progress);
        // The back and elastic curves leave the range on their way: at 0.5 this gives about -0.09,
        // and `easeOutBack` about 1.09.
        case Ease::easeInBack: return glm::backEaseIn(progress);
        case Ease::easeOutBack: return glm::backEaseOut(progress);
        case Ease::easeOutElastic: return glm::elasticEaseOut(progress);
    }
    // Reached only by a value that is none of the enumerators.
    return progress;
}

}  // namespace zimblora
