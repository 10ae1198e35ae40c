/*
 * Turns a fallen seed into a vegetable through a chain of callbacks: landing squashes it, the end
 * of the squash swaps in one of nine pictures and grows it from nothing, and only then is the item
 * reported as landed.
 */
#include "scenes/thief/level11_rabbit/level11.h"

#include "framework/util/text.h"
#include "mechanics/drops/falling_water_deformation.h"

namespace zimblora {
namespace {

constexpr int kVegetables = 9;
constexpr float kGrowTime = 0.25f;

}  // namespace

void Level11_Seed::OnStartFallComplete() {
    FallingWaterDeformation::Squash(object(), {this, &Level11_Seed::OnDeformationComplete});
}

void Level11_Seed::OnDeformationComplete() {
    selfSprite->SetImage(AnyVariant("vegg_", kVegetables));
    // The tween is given its callback by name, so this string and the HEARS entry in the header
    // must change along with the method.
    tween::ScaleFrom(
        object(),
        {.x = 0, .y = 0, .time = kGrowTime, .ease = Ease::easeOutBack, .onComplete = "OnGrowComplete"});
}

void Level11_Seed::OnGrowComplete() {
    // The picture has changed since the seed fell, so the collider is refitted before the item is
    // reported.
    FitColliderToSprite();
    OnItemFallStartComplete(*this);
}

void Level11_Seed::SayVoiceLate() {
    Audio().PlayVoice(random::Percent() >= 50 ? VOICE_TYPE::LATE_HEE : VOICE_TYPE::EAT_CATCH);
}

void Level11_Seed::OnLittleAnimalEatComplete(SceneObject& food) {
    ThiefItem::OnLittleAnimalEatComplete(food);
    selfSprite->SetImage(kSeedImage);
}

}  // namespace zimblora
