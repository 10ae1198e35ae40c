#pragma once

#include "platform/engine.h"

namespace zimblora {

// A piece of the white cover over the letter. It fades out for good when it is first touched.
class PatternActivator final : public Behaviour {
public:
    Sprite& SelfSprite();
    bool IsActive() const { return isActive; }

    void Show(float time) {
        tween::ValueTo(object(), {.from = 0, .to = 1, .time = time, .onUpdate = "OnColorUpdate"});
    }
    void Hide() { OnColorUpdate(0); }
    void Wipe();

    void OnContactBegin(Collider&) override { Wipe(); }
    void OnContactStay(Collider&) override { Wipe(); }
    HEARS(Behaviour, OnColorUpdate)

private:
    void OnColorUpdate(float alpha) { SelfSprite().color = White(alpha); }

    Ref<Sprite> selfSprite;
    bool isActive = true;
};

}  // namespace zimblora
