#pragma once

#include "platform/engine.h"

namespace zimblora {

// The rainbow in the sky: it fades in, stays a while and fades out.
class Level19_Rainbow final : public Behaviour {
public:
    bool isShow = false;  // from the drop of a rainbow item until the rainbow has faded
    Ref<Sprite> selfSprite;

    void Show() { SetAlpha(0, 1, "OnShowComplete"); }
    void Hide() { SetAlpha(1, 0, "OnHideComplete"); }

    HEARS(Behaviour, Hide, OnColorUpdate, OnShowComplete, OnHideComplete)

private:
    void SetAlpha(float from, float to, const std::string& onComplete);
    void OnColorUpdate(float alpha) { selfSprite->color = White(alpha); }
    void OnShowComplete();
    void OnHideComplete() { isShow = false; }
};

}  // namespace zimblora
