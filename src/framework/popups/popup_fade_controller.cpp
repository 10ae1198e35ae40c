/*
 * Covers the view with a transparent plane and tweens its opacity through OnFadeUpdate. The tween
 * is unscaled because the pop-up stops the clock as it opens.
 */
#include "framework/popups/popup_fade_controller.h"

#include "framework/util/useful_features.h"

namespace zimblora {

void PopUp_FadeController::FadeIn(float planeDepth) {
    depth = planeDepth;
    MakePlane();
    Fade(0, maxFadeInValue);
}

void PopUp_FadeController::DeleteFadePlane() {
    if (plane) plane->object().Destroy();
    isInit = false;
}

void PopUp_FadeController::MakePlane() {
    // One plane serves until DeleteFadePlane clears the flag; until then a new depth has no effect
    // on it.
    if (std::exchange(isInit, true)) return;
    plane = NewObject("PopUpFade", {View().center(), depth}).Add<Plane>();
    plane->object().SetScale({View().size.x / 10, 1, View().size.y / 10});
    Material& material = *plane->material;
    material.mainTexture = engine().graphics.MakeTexture(textureSize, textureSize);
    material.shader = FindShader(kTransparentFadeShader);
    material.opacity = 0;
}

void PopUp_FadeController::Fade(float from, float to) {
    tween::ValueTo(
        object(),
        {.from = from, .to = to, .time = timeToFullBlack, .unscaled = true, .onUpdate = "OnFadeUpdate"});
}

void PopUp_FadeController::OnFadeUpdate(float value) {
    // The tween counts from 0 to 255 and the material from 0 to 1, so 200 becomes about 0.78.
    if (plane) plane->material->opacity = value / 255;
}

}  // namespace zimblora
