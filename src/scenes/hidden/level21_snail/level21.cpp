/*
 * Runs a level of puddles and seeds. A puddle that is due to fall fades and bursts where it is,
 * and a seed grows into a mushroom on its first tap and swings on later ones. The seeds share one
 * static list of kinds still to be shown: the controller empties it as the level begins, and a
 * seed that finds it empty fills it again.
 */
#include "scenes/hidden/level21_snail/level21.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/text.h"
#include "mechanics/layout/templates.h"
#include "mechanics/motion/swing.h"

namespace zimblora {
namespace {

constexpr float kPuddleFadeTime = 0.1f;
constexpr float kGrowTime = 0.5f;

}  // namespace

void Level21_SnailController::OnBegin() {
    AnimalsAnimationGeneral::OnBegin();
    SmoothMoviesController::PlayAnimation(*selfAnim, "Hide");
}

void Level21_WaterController::OnBegin() {
    FallingHidenController::OnBegin();
    // The list is static and outlives the level, so kinds left from the last visit would otherwise
    // narrow the draw in this one.
    Level21_Seed::list_SeedId.clear();
}

void Level21_Water::FallObjectDown() {
    tween::ValueTo(object(), {.from = 1, .to = 0, .time = kPuddleFadeTime, .onUpdate = "OnColorUpdate"});
    Audio().PlaySoundEffect(SOUND_TYPE::WATER);
    Reveal(*waterBangAnim);
    // Completion waits for the length of the "Bang" clip, not for the 0.1 second fade of the
    // puddle.
    Invoke("OnFallDownObjectComplete", SmoothMoviesController::GetAnimationTime(*waterBangAnim, "Bang"));
}

void Level21_Seed::OnCreate() {
    // Six seeds use up the list, so a seventh starts a new round with kinds 1 to 6.
    if (list_SeedId.empty()) {
        for (int kind = 1; kind <= kKinds; ++kind) list_SeedId.push_back(kind);
    }
    GenerateSeed();
}

void Level21_Seed::GenerateSeed() {
    const int kind = random::Pick(list_SeedId);
    std::erase(list_SeedId, kind);
    // One number picks both images, so that a seed of kind 3 grows into muchroom_3.
    selfSprite->SetImage(Numbered("seed_", kind));
    spriteMuchroom->SetImage(Numbered("muchroom_", kind));
    SpriteTexturesController::ChangeTexturesAllChild(object());
}

void Level21_Seed::OnTap() {
    Audio().PlaySoundEffect(SOUND_TYPE::TOUCH);
    if (isMuchroomGrow) {
        SetTouchebleObject();
        return SwingAside(spriteMuchroom->object(), object());
    }
    // No tap is awaited while the mushroom grows; OnScaleComplete arms it again, and by then
    // isMuchroomGrow sends taps to the swing above.
    selfSprite->enabled = false;
    tween::ValueTo(object(), {.from = 0,
                              .to = 1,
                              .time = kGrowTime,
                              .ease = Ease::easeOutBack,
                              .onUpdate = "OnScaleUpdate",
                              .onComplete = "OnScaleComplete"});
}

void Level21_Seed::OnScaleComplete() {
    isMuchroomGrow = true;
    SetTouchebleObject();
}

void Level21_Seed::OnStartAngleComplete() { SwingBack(spriteMuchroom->object()); }

}  // namespace zimblora
