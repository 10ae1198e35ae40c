/*
 * Loads the image of a plane, scales the plane to fit it, and hands the texture back when it is
 * replaced or the object goes. The image is loaded at the start or when first asked for, and again
 * on UpdateImage, which picks the file for the current language.
 */
#include "mechanics/letters/plane_texture_controller.h"

#include "framework/config/config_main.h"
#include "framework/images/sprite_textures_controller.h"

namespace zimblora {
namespace {

constexpr float kScalePerUnit = 0.1f;  // a plane is 10 units across

std::shared_ptr<Texture> Load(const std::string& name) {
    return SpriteTexturesController::LoadTexture(name, "Images");
}

}  // namespace

PlaneTextureController& PlaneTextureController::AddTo(SceneObject& object, const Options& options) {
    // The plane has to be there before the image is loaded, because GetMaterial reads the material
    // from it.
    object.Add<Plane>();
    auto& plane = object.Add<PlaneTextureController>();
    plane.pngName = options.pngName;
    plane.IsUseLangPrefix = options.isUseLangPrefix;
    return plane;
}

void PlaneTextureController::UpdateImage() {
    auto texture = Load(IsUseLangPrefix ? pngName + "-" + ConfigMain::CurrentLanguage() : pngName);
    if (!texture && IsUseLangPrefix) texture = Load(pngName + "-en");
    // A missing image leaves the old picture in place, and an unchanged one is not set up twice.
    if (!texture || texture == usesTexture) return;

    // A 200 by 100 texture at a `localScale` of 1 gives a scale of 20 by 10, which is 200 by 100
    // units.
    const Vec2 scale = localScale * texture->Size() * kScalePerUnit;
    object().SetScale({-scale.x, 1, scale.y});
    GetMaterial().shader = FindShader(strShader);
    GetMaterial().mainTexture = texture;
    SpriteTexturesController::removeTexture(std::exchange(usesTexture, texture));
}

const Texture* PlaneTextureController::UsesTexture() {
    // While the image is missing, each call tries to load it again.
    if (!usesTexture) UpdateImage();
    return usesTexture.get();
}

void PlaneTextureController::OnDispose() { SpriteTexturesController::removeTexture(usesTexture); }

}  // namespace zimblora
