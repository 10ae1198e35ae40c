/*
 * Turns veils and planes into quads at the end of a draw list. Each renderer enters itself in the
 * engine's list when it is created, so an override of OnCreate must call the base. What is drawn
 * depends on the material, which may start with a placeholder texture and get its real image
 * later.
 */
#include "platform/render/renderer.h"

#include "platform/engine.h"

namespace zimblora {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
constexpr float kPlaneSide = 10;

}  // namespace

Shader FindShader(std::string_view name) {
    // Any other name, known or not, gives alpha blending.
    return name == kTransparentFadeShader ? Shader::transparentFade : Shader::alphaBlended;
}

std::shared_ptr<Material> Material::Placeholder(const std::string& imageName) {
    // A plain texture is 4 pixels a side, small enough for IsPlaceholder to tell it.
    auto texture = std::make_shared<Texture>();
    texture->name = imageName;
    return std::make_shared<Material>(Material{.name = imageName, .mainTexture = texture});
}

void Renderer::OnCreate() { engine().renderers.emplace_back(this); }

const Texture* Renderer::RealTexture() const {
    const Texture* texture = material ? material->mainTexture.get() : nullptr;
    // The test goes by size alone, so an image of 32 pixels or less on either side counts as a
    // placeholder here.
    return texture && !texture->IsPlaceholder() ? texture : nullptr;
}

void Veil::OnCreate() {
    Renderer::OnCreate();
    object().SetPosition(Camera::position);
}

Rect Veil::LocalBounds() const { return engine().camera.View(); }

void Veil::Draw(DrawList& list) const {
    if (color.a > 0) list.push_back(Quad::Of(nullptr, {}, LocalBounds(), kWholeTexture, color));
}

Rect Plane::LocalBounds() const {
    return Rect::Around({}, {kPlaneSide, kPlaneSide * std::abs(object().Scale().z)});
}

// A plane is given its image and never a placeholder, so it shows one of any size.
void Plane::Draw(DrawList& list) const {
    // Mirrors the picture left to right. The bounds are centred on the origin, so they stay where
    // they are.
    const Affine toWorld = object().ToWorld() * Affine::Of({}, 0, {-1, 1});
    // A tint of 0.5 leaves the image as it is, 0.25 halves it, and more than 0.5 is cut to 1.
    // Alpha is not doubled.
    const Color tint(glm::min(Vec3(material->tintColor) * 2.f, Vec3(1)), material->tintColor.a);
    if (material->shader == Shader::transparentFade) {
        list.push_back(
            Quad::Of(nullptr, toWorld, LocalBounds(), kWholeTexture, {0, 0, 0, material->opacity}));
    } else if (const Texture* texture = material->mainTexture.get(); texture && tint.a > 0) {
        list.push_back(Quad::Of(texture, toWorld, LocalBounds(), kWholeTexture, tint));
    }
}

}  // namespace zimblora
