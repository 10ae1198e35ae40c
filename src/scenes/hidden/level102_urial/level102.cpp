/*
 * Gives stones a random picture, and grows a flower from each tapped seed. GenerateRndItem settles
 * the colour and the number that decides depth, and OnTap starts the Grow clip. The trigger at the
 * end of that clip starts the swaying.
 */
#include "scenes/hidden/level102_urial/level102.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/text.h"

namespace zimblora {
namespace {

constexpr int kColors = 3;
constexpr int kSwayClips = 4;
constexpr Vec2 kSwaySpeed{1, 3};    // of each clip's own
constexpr float kFirstSetBack = 2;  // the first flower's depth behind its seed
constexpr float kStepForward = 0.1f;

}  // namespace

void Level102_Stone::GenerateRnd() { selfSprite->SetImage(AnyVariant("stone_", 3)); }

void Level102_Seed::OnBegin() {
    FallingHidenObjectStatic::OnBegin();
    SpriteTexturesController::ChangeMaterials(*flowerAnim);
}

void Level102_Seed::GenerateRndItem() {
    // Numbers the seeds as they are made, for OnTap to turn into a depth.
    floverId = flowerCount++;
    rndColor = random::Int(1, kColors + 1);
    // Flower and seed share one number, so their colours match.
    SmoothMoviesController::ChangeImages(*flowerAnim, "Flower", "flower_1", Numbered("flower_", rndColor));
    SmoothMoviesController::ChangeImages(*flowerAnim, "Seed", "seed_1", Numbered("seed_", rndColor));
    flowerAnim->Play("Normal");
}

void Level102_Seed::OnTap() {
    flowerAnim->OnUserTrigger = {this, &Level102_Seed::OnFlowerUserDelegate};
    // Always behind its seed, or later visits would grow flowers over the stones, the urial and the buttons.
    const float setBack = std::max(kFirstSetBack - kStepForward * static_cast<float>(floverId), kStepForward);
    // Flower 0 goes back by 2 and flower 5 by 1.5, so later flowers stand further forward; from
    // flower 19 on it stays at 0.1.
    object().SetZ(object().Z() + setBack);
    flowerAnim->Play("Grow");
}

void Level102_Seed::OnFlowerUserDelegate(const std::string& tag) {
    // Any other tag is a moment of growth and rustles.
    if (tag != "OnGrowComplete") {
        Audio().PlaySoundEffect(SOUND_TYPE::LEAFS);
        return;
    }
    // Each clip draws its own speed, so flowers do not sway in step.
    for (int clip = 1; clip <= kSwayClips; ++clip)
        SmoothMoviesController::PlayAnimation(*flowerAnim, random::Float(kSwaySpeed), Numbered("Anim", clip));
}

void Level102_Seed::HideSeed() { SmoothMoviesController::SetBoneVisible(*flowerAnim, "Seed", false); }

}  // namespace zimblora
