/*
 * Declares the dimming plane's owner, which a pop-up drives with FadeIn, FadeOut and, if it is
 * kept for later, DeleteFadePlane.
 */
#pragma once

#include "platform/engine.h"

namespace zimblora {

// Dims the screen behind a pop-up.
class PopUp_FadeController final : public Behaviour {
public:
    float timeToFullBlack = 0.5f;
    std::uint8_t maxFadeInValue = 200;  // of 255

    void FadeIn(float planeDepth);
    // Leaves the plane in place, only fully clear.
    void FadeOut() { Fade(maxFadeInValue, 0); }
    void DeleteFadePlane();

    // The plane is an object of its own, so it is destroyed explicitly here.
    void OnDispose() override { DeleteFadePlane(); }
    HEARS(Behaviour, OnFadeUpdate)

private:
    static constexpr int textureSize = 4;

    void MakePlane();
    void Fade(float from, float to);
    void OnFadeUpdate(float value);

    Ref<Plane> plane;
    float depth = 0;
    bool isInit = false;
};

}  // namespace zimblora
