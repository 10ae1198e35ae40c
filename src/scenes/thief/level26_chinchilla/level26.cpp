/*
 * Drops seeds and, about one time in five, a cactus. The landing squash must end before the
 * collider is fitted and the item is reported as landed. A seed is eaten the base class's way,
 * while a cactus drives the thief off, is refused aloud and falls.
 */
#include "scenes/thief/level26_chinchilla/level26.h"

#include "framework/util/text.h"
#include "mechanics/animals/feeding.h"
#include "mechanics/drops/falling_water_deformation.h"

namespace zimblora {
namespace {

constexpr int kCactusPercent = 20;
constexpr int kSeeds = 5;

}  // namespace

void Level26_Seed::GenerateRnd() {
    isCactus = random::Percent() < kCactusPercent;
    selfSprite->SetImage(isCactus ? "cactus" : AnyVariant("seed_", kSeeds));
}

void Level26_Seed::OnStartFallComplete() {
    FallingWaterDeformation::Squash(object(), {this, &Level26_Seed::OnDeformationComplete});
}

void Level26_Seed::OnDeformationComplete() {
    FitColliderToSprite();
    OnItemFallStartComplete(*this);
}

void Level26_Seed::OnEatMainAnimal() {
    if (!isCactus) return ThiefItem::OnEatMainAnimal();
    SendThiefAway();
    isNeedDestroy = true;
    AnimalsEat& eat = FeedMainAnimal(object(), {.isRefused = true});
    // The item is still needed after its fall: OnFallDownCactusComplete sends it back to the top
    // and then reports the meal as over.
    eat.isDestroyItem = false;
    eat.fallDownScale = {1, 1};
    eat.OnAnimalEatFallDownStart = {this, &Level26_Seed::OnAnimalEatFallDownStart};
    eat.OnAnimalEatFallDownComplete = {this, &Level26_Seed::OnFallDownCactusComplete};
}

void Level26_Seed::OnAnimalEatFallDownStart() { SayRefusal(VOICE_TYPE::NO_EAT_CACTUS); }

void Level26_Seed::OnFallDownCactusComplete() {
    ReturnToTop();
    OnAnimalEatComplete(object());
}

}  // namespace zimblora
