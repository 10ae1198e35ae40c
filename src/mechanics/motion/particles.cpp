/*
 * Releases pooled sprites in batches, over and over. The first batch is spread over the whole
 * view, and later ones start beyond the edge that Outwards points to. Each item is given a
 * texture, placed, moved clear of its batch and only then set going; when its move is complete it
 * returns to the pool.
 */
#include "mechanics/motion/particles.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr Vec2 kBand{0.5f, 4};  // beyond the edge, in sprite heights
constexpr float kSpacing = 2;   // in sprite widths

}  // namespace

void ParticlesItem::OnMoveComplete() {
    // A tween left running would go on moving the object while it waits in the pool or after its
    // next use has begun.
    tween::Stop(object());
    ReturnToPool();
}

void ParticlesGenerationController::ParticlesGeneration() {
    const bool isFullScreen = std::exchange(isFirstGen, false);
    ParticlesGeneration(GetRndCoun(isFullScreen), GetRndDistX(isFullScreen), GetRndDistY(isFullScreen));
    // Each batch books the next one, so a single call starts the endless series.
    Invoke("ParticlesGeneration", random::Float(timeParticleGeneration));
}

void ParticlesGenerationController::ParticlesGeneration(int genCount, Vec2 rndDistanceX, Vec2 rndDistanceY) {
    std::vector<ParticlesItem*> batch;
    for (int i = 0; i < genCount; ++i) {
        auto& item = getObject<ParticlesItem>();
        SpriteTexturesController::ChangeTexturesAllChild(item.object());
        item.object().SetParent(&object());
        item.object().SetPosition({random::Float(rndDistanceX), random::Float(rndDistanceY), object().Z()});
        // This has to come before the item joins the batch: at distance 0 from itself it would
        // count as near for ever.
        CheckPosition(batch, item);
        batch.push_back(&item);
        item.StartMove();
    }
}

int ParticlesGenerationController::GetRndCoun(bool isFullScreen) const {
    // The fraction is cut off, so a range of 2 to 5 gives 2, 3 or 4 and hardly ever 5.
    return static_cast<int>(
        random::Float(isFullScreen ? countParticleGenerationFirst : countParticleGeneration));
}

Vec2 ParticlesGenerationController::GetRndDistX(bool) const {
    // A `borderKoefX` of 2 spans exactly the view's width, and a larger one keeps the items nearer
    // the centre.
    return View().center().x + Vec2(-1, 1) * View().size.x / borderKoefX;
}

Vec2 ParticlesGenerationController::GetRndDistY(bool isFullScreen) const {
    const auto [height, pivotOffset] = prefabObject.Inspect([](ObjectPoolItem& item) {
        const Sprite& sprite = *dynamic_cast<ParticlesItem&>(item).selfSprite;
        return std::pair(sprite.Size().y, sprite.PivotOffset().y);
    });
    const float pivot = height * pivotOffset;
    const Rect view = View();
    if (isFullScreen) return Vec2(view.bottom(), view.top()) + pivot;
    // With the pivot at 0, a view 600 high around 0 and a sprite 100 high, items start 350 to 700
    // from the centre.
    return view.center().y + Outwards() * (pivot + view.size.y / 2 + kBand * height);
}

void ParticlesGenerationController::CheckPosition(const std::vector<ParticlesItem*>& batch,
                                                  ParticlesItem& item) const {
    const Vec2 size = item.selfSprite->Size();
    SceneObject& placed = item.object();
    // A sprite 50 wide needs 100 units to the others, and moves outwards by its own height until
    // it has them. One without height would never get away, so it is left where it is.
    const auto isNear = [&](const ParticlesItem* other) {
        return Distance(other->object().Position(), placed.Position()) < kSpacing * size.x;
    };
    while (size.y > 0 && std::ranges::any_of(batch, isNear)) placed.SetY(placed.Y() + Outwards() * size.y);
}

}  // namespace zimblora
