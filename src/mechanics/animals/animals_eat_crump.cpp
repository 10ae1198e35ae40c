/*
 * Sprays crumbs from the mouth, alternately to each side. GenerateCrump places pooled crumbs and
 * staggers their starts; each then flies out and up while its sprite shrinks, and returns itself
 * to the pool.
 */
#include "mechanics/animals/animals_eat_crump.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr int kCrumbsPerBite = 8;
constexpr float kCrumbInterval = 0.1f;

}  // namespace

void AnimalsEatCrump::OnCreate() { SpriteTexturesController::ChangeTextures(object()); }

void AnimalsEatCrump::Move(float x, float y, float delay) {
    // Hidden until OnMoveStart, or it would be seen waiting at the mouth during its delay.
    selfSprite->enabled = false;
    const float time = Distance(object().Position(), {x, y}) / random::Whole(250, 350);
    tween::ValueTo(object(), {.from = selfSprite->scale.x,
                              .to = 0,
                              .time = time,
                              .delay = delay,
                              .onStart = "OnMoveStart",
                              .onUpdate = "OnScaleUpdate"});
    tween::MoveTo(
        object(),
        {.x = x, .y = y, .time = time, .delay = delay, .ease = Ease::linear, .onComplete = "OnMoveComplete"});
}

void AnimalsEatCrump::OnMoveStart() {
    selfSprite->SetImage(random::Pick(strImgArr));
    selfSprite->enabled = true;
}

void AnimalsEatCrump::OnMoveComplete() {
    // Ends a shrinking tween that may still be running, so it cannot touch the crumb after its
    // return to the pool.
    tween::Stop(object());
    object().SetParent(nullptr);
    ReturnToPool();
}

void AnimalsEatCrumpsController::GenerateCrump(const SceneObject& mouth) {
    float side = UsefulFeatures::GetSign();
    for (int k = 0; k < kCrumbsPerBite; ++k, side = -side) {
        auto& crumb = getObject<AnimalsEatCrump>();
        // A used crumb has shrunk to about zero, and Move shrinks from the scale it finds, so this
        // comes first.
        crumb.selfSprite->scale = mouth.Scale();
        crumb.object().SetScale(1);
        crumb.object().SetParent(&object());
        const Vec3 start = mouth.Position() + Vec3(side * random::Whole(10, 15), 0, 0);
        crumb.object().SetPosition(start);
        const float x = start.x + side * random::Whole(65, 75);
        // The eight delays run from 0 to 0.7 seconds.
        crumb.Move(x, start.y + random::Whole(25, 35), static_cast<float>(k) * kCrumbInterval);
    }
}

}  // namespace zimblora
