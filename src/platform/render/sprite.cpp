/*
 * Draws one image of an atlas, found by its name, once the material has its real texture. The name
 * is kept beside the image, so that a change of atlas can look it up again.
 */
#include "platform/render/sprite.h"

#include "platform/engine.h"

namespace zimblora {

Sprite::Sprite(Options options) : zoom_(options.zoom) {
    // The atlas comes first, since SetImage searches it.
    SetAtlas(options.atlas ? std::move(options.atlas) : engine().atlases.OfScene());
    SetImage(std::move(options.image));
}

void Sprite::SetImage(std::string name) {
    imageName_ = std::move(name);
    image_ = atlas_->FindImage(imageName_);
    if (!image_ && !imageName_.empty() && !atlas_->HasLeftOut(imageName_))
        log::Warning(atlas_->name + " has no image " + imageName_);
}

void Sprite::SetAtlas(std::shared_ptr<const Atlas> atlas) {
    if (atlas == atlas_) return;
    atlas_ = std::move(atlas);
    // The new atlas needs a texture of its own, so the sprite is blank until that arrives.
    material = Material::Placeholder(atlas_->name);
    image_ = atlas_->FindImage(imageName_);
}

Vec2 Sprite::PivotOffset() const {
    const Rect bounds = LocalBounds();
    // A picture from 0 to 10 has its centre at 5, which gives -0.5. Empty bounds would divide by
    // zero.
    return bounds.empty() ? Vec2() : -bounds.center() / bounds.size;
}

Rect Sprite::LocalBounds() const { return image_ ? Affine::Of({}, 0, scale * zoom_)(image_->area) : Rect{}; }

void Sprite::Draw(DrawList& list) const {
    const Texture* texture = RealTexture();
    if (!texture || !image_ || color.a <= 0) return;
    const Affine toWorld = object().ToWorld() * Affine::Of({}, 0, scale * zoom_);
    list.push_back(Quad::Of(texture, toWorld, image_->area, image_->uv, color));
}

}  // namespace zimblora
