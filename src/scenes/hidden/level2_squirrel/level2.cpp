/*
 * Decides what lies under each leaf and what a tap on it does. The choice between food and an
 * insect depends on a count that GenerateObject raises whenever it places an insect, so earlier
 * finds limit later ones. Tapped food goes straight to the squirrel, while an insect handles its
 * own tap.
 */
#include "scenes/hidden/level2_squirrel/level2.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/feeding.h"

namespace zimblora {
namespace {

constexpr int kMostInsects = 2;
constexpr int kInsectPercent = 30;
constexpr float kFoodDepth = -1.9f;
constexpr float kRainDrift = 150;

}  // namespace

void Level2_General::GenerateObjectUsefFunction(Vec3 pos, const Prefab&, FallingItems& cover) {
    // With fewer than two insects so far, a draw of 29 gives an insect and one of 30 gives food.
    // From the second insect on, all finds are food.
    const bool isInsect = antGenerationCount < kMostInsects && random::Percent() < kInsectPercent;
    // The prefab passed in is left unused, and one of the chosen type takes its place.
    FallingHidenGeneral::GenerateObjectUsefFunction(
        pos, GetRndHidenObjectByType(isInsect ? HIDEN_TYPE::dinam : HIDEN_TYPE::stat), cover);
}

void Level2_General::GenerateObject(Vec3 pos, FallingHidenObject& found) {
    if (found.hidenType == HIDEN_TYPE::stat) {
        // Changes only this call's copy of the position, which is then handed to the base.
        pos.z = kFoodDepth;
    } else {
        ++antGenerationCount;
    }
    FallingHidenGeneral::GenerateObject(pos, found);
}

void Level2_General::OnObjectTouch(WatchTouchableObjects& record) {
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    FallingHidenObject& found = *record.selfComponent.As<FallingHidenObject>();
    if (found.hidenType != HIDEN_TYPE::stat) return found.OnTap();
    FeedMainAnimal(found.object());
}

void Level2_Leaf::GenerateRnd() { selfSprite->SetImage(AnyVariant("leaf_", 5)); }

void Level2_Item::GenerateRndItem() {
    // Without a sprite there is nothing to draw an image for, and the item stays as it is.
    if (selfSprite) selfSprite->SetImage(AnyVariant("item_", 3));
}

void Level2_Insect::OnShowComplete() {
    FallingHidenObjectDinamic::OnShowComplete();
    script_AnimalsAnimation->ShowTongue(0.2f);
    script_AnimalsAnimation->HideTongue(0.8f);
}

void Level2_RainDrop::StartMove() {
    selfSprite->scale = Vec2(random::Float(0.45f, 0.5f));
    // The drop slants 150 units to the right and ends three of its heights below the view, so that
    // it is out of sight when OnMoveComplete arrives.
    tween::MoveTo(object(), {.x = object().X() + kRainDrift,
                             .y = View().bottom() - 3 * selfSprite->Size().y,
                             .speed = random::Whole(140, 180),
                             .ease = Ease::linear,
                             .onComplete = "OnMoveComplete"});
}

}  // namespace zimblora
