/*
 * Looks up a cover piece's sprite on first use and fades the piece out.
 */
#include "mechanics/patterns/pattern_activator.h"

namespace zimblora {

Sprite& PatternActivator::SelfSprite() {
    if (!selfSprite) selfSprite = object().Get<Sprite>();
    return *selfSprite;
}

void PatternActivator::Wipe() {
    // Callers repeat this call, but only the first may start the fade.
    if (!std::exchange(isActive, false)) return;
    if (auto* collider = object().Get<Collider>()) collider->enabled = false;
    tween::ValueTo(object(), {.from = 1, .to = 0, .time = 0.25f, .onUpdate = "OnColorUpdate"});
}

}  // namespace zimblora
