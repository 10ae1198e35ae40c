#pragma once

#include "framework/audio/audio_controller.h"

namespace zimblora {

// Fades the whole screen to a colour and back. The overlay goes with its scene; its colour stays.
class CameraFadeController {
public:
    static constexpr float timeCameraFade = kFadeTime;

    struct Options {
        float delay = 0;
        Ref<SceneObject> listener;
        std::string onComplete;  // heard by the listener
    };

    static Veil& CameraFadeObj();
    // To the colour.
    static void CameraFadeIn(const Options& options);
    // To a colour, while all sound fades out too. This is how a scene is left.
    static void CameraFadeIn(SceneObject& listener, const std::string& onComplete,
                             std::optional<Color> color = {});
    // From the colour, which first covers the screen.
    static void CameraFadeOut(const Options& options);
    static void CameraFadeOut() { CameraFadeOut({.delay = 0}); }

private:
    static void FadeTo(float opacity, const Options& options);

    static inline Ref<Veil> cameraFadeObj;
    static inline Color fadeTextureColor = kBlack;
};

}  // namespace zimblora
