/*
 * Covers and uncovers the screen by running a tween on the opacity of one overlay, which is made
 * when first needed. The fades share that overlay and the last colour chosen, and all end in
 * FadeTo.
 */
#include "framework/flow/camera_fade_controller.h"

namespace zimblora {

Veil& CameraFadeController::CameraFadeObj() {
    // The overlay is made again once the reference is empty, and starts transparent in the
    // remembered colour.
    if (!cameraFadeObj) {
        cameraFadeObj = NewObject("CameraFade").Add<Veil>();
        cameraFadeObj->color = {Vec3(fadeTextureColor), 0};
    }
    return *cameraFadeObj;
}

void CameraFadeController::CameraFadeIn(const Options& options) { FadeTo(1, options); }

void CameraFadeController::CameraFadeIn(SceneObject& listener, const std::string& onComplete,
                                        std::optional<Color> color) {
    // Without a new colour the last one stays in use.
    fadeTextureColor = color.value_or(fadeTextureColor);
    Color& shown = CameraFadeObj().color;
    // Only the colour changes; the opacity is kept, so the fade goes on from what is on screen.
    shown = {Vec3(fadeTextureColor), shown.a};
    FadeTo(1, {.listener = listener, .onComplete = onComplete});
    Audio().FadeOutAll();
}

void CameraFadeController::CameraFadeOut(const Options& options) {
    tween::Stop(CameraFadeObj().object());  // a running fade would uncover the screen again
    CameraFadeObj().color.a = 1;
    FadeTo(0, options);
}

// The callback name is passed on only together with a listener to hear it.
void CameraFadeController::FadeTo(float opacity, const Options& options) {
    tween::FadeTo(CameraFadeObj(), {.to = opacity,
                                    .time = timeCameraFade,
                                    .delay = options.delay,
                                    .ease = Ease::linear,
                                    .name = "CameraFade",
                                    .onComplete = options.listener ? options.onComplete : "",
                                    .listener = options.listener});
}

}  // namespace zimblora
