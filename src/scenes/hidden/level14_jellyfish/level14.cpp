/*
 * Limits how many fish and crabs the level hides, and sends tapped pearls to the counter. The
 * limits work by blanking entries of prefab_HidenObject as objects are generated. The shell, pearl
 * and fish methods set up pictures and movement.
 */
#include "scenes/hidden/level14_jellyfish/level14.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr int kMostFish = 2;
constexpr float kFishSpeed = 400;
constexpr Vec2 kPeekStart{0, -50};
constexpr float kPeekSlide = 100;

template <class Kind>
bool Makes(const FallingHidenGeneral::Prefab& prefab) {
    // Blanked entries are empty, so they are ruled out before Inspect is called.
    return prefab && prefab.Inspect(UsefulFeatures::IsObjectHasType<Kind>);
}

}  // namespace

template <class Kind>
void Level14_General::RemovePrefab() {
    // Entries are emptied rather than erased, so the list keeps its length and order.
    std::ranges::replace_if(prefab_HidenObject, Makes<Kind>, Prefab());
}

void Level14_General::GenerateObjectUsefFunction(Vec3 pos, const Prefab& prefab, FallingItems& cover) {
    FallingHidenGeneral::GenerateObjectUsefFunction(pos, prefab, cover);
    // The count goes up only for a fish, and the second one blanks the fish entry. The crab goes
    // after its first.
    if (Makes<Level14_Fish>(prefab) && ++fishCount == kMostFish) RemovePrefab<Level14_Fish>();
    if (Makes<Level14_Crab>(prefab)) RemovePrefab<Level14_Crab>();
}

void Level14_General::OnObjectTouch(WatchTouchableObjects& record) {
    if (!record.selfComponent.As<FallingHidenObjectStatic>())
        return FallingHidenGeneral::OnObjectTouch(record);
    script_Level14_TextCounter->IncreaseCount(*record.selfObj);
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
}

void Level14_Shell::GenerateRnd() { selfSprite->SetImage(AnyVariant("shell_", 4)); }

void Level14_Shell::ShowItem() {
    FallingHidenItem::ShowItem(Beside(kPeekStart), {kPeekSlide * TowardsMiddle(), 0, 0});
}

void Level14_Pearl::GenerateRndItem() {
    if (selfSprite) selfSprite->SetImage(AnyVariant("pearl_", 8));
}

void Level14_Fish::OnBegin() {
    speed = kFishSpeed;
    script_AnimalsAnimation->selfAnim->Play("Static");
}

}  // namespace zimblora
