#pragma once

#include "platform/art/atlas.h"
#include "platform/render/renderer.h"

namespace zimblora {

// One picture of an atlas, with its pivot at the object.
class Sprite final : public Renderer {
public:
    struct Options {
        std::string image;
        float zoom = 1;  // how much larger than it was drawn the picture counts, at scale 1
        std::shared_ptr<const Atlas> atlas;  // the scene's by default
    };

    explicit Sprite(Options options);

    Vec2 scale{1};
    Color color = kWhite;

    const std::string& Image() const { return imageName_; }
    // An empty name shows nothing.
    void SetImage(std::string name);
    void SetAtlas(std::shared_ptr<const Atlas> atlas);

    // With the sprite's own scale, but not its object's.
    Vec2 Size() const { return LocalBounds().size; }
    // From the picture's centre to its pivot, in picture sizes.
    Vec2 PivotOffset() const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;

private:
    std::shared_ptr<const Atlas> atlas_;
    std::string imageName_;
    const AtlasImage* image_ = nullptr;
    float zoom_;
};

}  // namespace zimblora
