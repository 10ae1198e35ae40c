#pragma once

#include "platform/render/graphics.h"
#include "platform/scene/scene_object.h"

namespace zimblora {

enum class Shader {
    alphaBlended,     // "Particles/Alpha Blended"
    transparentFade,  // "MyShaders/TransparentFade": black, by the material's opacity
};

inline constexpr std::string_view kAlphaBlendedShader = "Particles/Alpha Blended";
inline constexpr std::string_view kTransparentFadeShader = "MyShaders/TransparentFade";

Shader FindShader(std::string_view name);

struct Material {
    std::string name;
    std::shared_ptr<Texture> mainTexture;
    Shader shader = Shader::alphaBlended;
    Color tintColor{0.5f, 0.5f, 0.5f, 1};  // "_TintColor" of a plane; neutral at 0.5
    float opacity = 1;                     // "_Opacity"

    // Shows nothing until the image service swaps in the image of that name.
    static std::shared_ptr<Material> Placeholder(const std::string& imageName);
};

// A component that is drawn, at the depth of its object.
class Renderer : public Behaviour {
public:
    bool enabled = true;
    std::shared_ptr<Material> material;  // may be shared with others

    void OnCreate() override;

    // In the object's own space.
    virtual Rect LocalBounds() const = 0;
    // In the world; empty while the object is inactive.
    Rect Bounds() const { return object().IsActive() ? object().ToWorld()(LocalBounds()) : Rect{}; }

    virtual void Draw(DrawList& list) const = 0;

protected:
    // Null while the material still has its placeholder.
    const Texture* RealTexture() const;
};

// One colour over the whole view, in front of everything.
class Veil final : public Renderer {
public:
    Color color{0, 0, 0, 0};

    void OnCreate() override;
    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
};

// Faces the camera, and is -10 x scale x wide and 10 x scale z high.
class Plane final : public Renderer {
public:
    Plane() { material = std::make_shared<Material>(); }

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
};

}  // namespace zimblora
