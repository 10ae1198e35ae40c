/*
 * Carries a raindrop from its hop to its end. It turns upright on the way, changes picture and
 * squashes on landing, and at a tap falls or splashes by its type. Both ways end in
 * OnUserDelegate, which destroys it.
 */
#include "scenes/catching/level19_elephant/water_item.h"

#include "framework/audio/audio_controller.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/drops/falling_water_deformation.h"
#include "mechanics/layout/templates.h"

namespace zimblora {
namespace {

constexpr float kRightingTime = 0.5f;
constexpr float kFallSpeed = 400;

}  // namespace

void Level19_WaterItem::SetStartPosition() {
    CatchingAnimalItem::SetStartPosition();
    // Undoes the tilt that the layout gave it.
    tween::RotateTo(object(), {.z = 0, .time = kRightingTime, .ease = Ease::linear});
}

void Level19_WaterItem::OnStartPositionComplete() {
    CatchingAnimalItem::OnStartPositionComplete();
    selfSprite->SetImage(selfType == WATERDROP_TYPE::splashes ? "water_2" : "water_3");
    FallingWaterDeformation::Squash(selfSprite->object(), {this, &Level19_WaterItem::OnDeformationComplete});
}

void Level19_WaterItem::OnTouch() {
    Audio().PlaySoundEffect(SOUND_TYPE::WATER);
    selfType == WATERDROP_TYPE::fall ? FallDown() : SplashesAnim();
}

void Level19_WaterItem::FallDown() {
    // Back to the picture it had before landing.
    selfSprite->SetImage("water_1");
    // Half its height past the edge: a drop 80 high stops 40 below the bottom.
    tween::MoveTo(object(), {.y = View().bottom() - selfSprite->Size().y / 2,
                             .speed = kFallSpeed,
                             .ease = Ease::linear,
                             .onComplete = "OnFallDown"});
}

void Level19_WaterItem::SplashesAnim() {
    // Only the child with the picture is hidden; the item stays active for the splash.
    selfSprite->object().SetActive(false);
    selfAnim->OnUserTrigger = {this, &Level19_WaterItem::OnUserDelegate};
    Reveal(*selfAnim);
}

}  // namespace zimblora
