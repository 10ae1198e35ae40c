#pragma once

#include "platform/engine.h"

namespace zimblora {

// A plane that shows one image, a world unit to each plain pixel.
class PlaneTextureController final : public Behaviour {
public:
    struct Options {
        std::string pngName;  // under "Images"
        bool isUseLangPrefix = false;
    };

    static PlaneTextureController& AddTo(SceneObject& object, const Options& options);

    bool IsUseLangPrefix = true;  // the name ends in the language; English stands in for a missing one
    std::string pngName;
    Vec2 localScale{1};
    std::string strShader{kAlphaBlendedShader};

    void UpdateImage();
    // Null when the image is missing.
    const Texture* UsesTexture();
    Material& GetMaterial() const { return *object().Get<Plane>()->material; }

    void OnBegin() override { UsesTexture(); }
    void OnDispose() override;

private:
    std::shared_ptr<Texture> usesTexture;
};

}  // namespace zimblora
