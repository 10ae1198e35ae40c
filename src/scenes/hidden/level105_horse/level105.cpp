/*
 * Seats an animal on each flower and passes the taps from one to the other. The flower creates its
 * animal as it starts to show; once it is shown, the general makes the animal wait for the tap,
 * not the flower. Tapping the animal wakes the flower, which then hops on its own taps.
 */
#include "scenes/hidden/level105_horse/level105.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/motion/hop.h"

namespace zimblora {
namespace {

constexpr Vec3 kSeat{0, 0, -0.019f};  // just in front of the flower
constexpr float kHopTime = 2;
constexpr Vec2 kHopTurns{0.5f, 1};

}  // namespace

void Level105_General::OnHidenObjectShowComplete(FallingHidenObject& found) {
    dynamic_cast<Level105_Flower&>(found).curAnimal->AwaitTap();
}

void Level105_FlowerAnimals::OnTap() {
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    selfParent->AwaitTap();
    // Detached before it runs off, or the flower's hops would drag it along.
    object().SetParent(nullptr);
    FallingHidenObjectDinamic::OnTap();
}

void Level105_Flower::GenerateRndItem() { selfSprite->SetImage(AnyVariant("flower_", 5)); }

void Level105_Flower::OnShowStart() {
    curAnimal = random::Pick(prefab_Animals).Instantiate();
    curAnimal->selfParent = this;
    SceneObject& animal = curAnimal->object();
    // Taken before SetParent and written back after it, so that the new parent has no say in the
    // result.
    const Vec3 scale = animal.Scale() * kAnimalScale;
    animal.SetParent(&object());
    animal.SetLocalPosition(kSeat);
    animal.SetScale(scale);
    // Half of the animals stay as drawn. For the others the picture and the direction are flipped
    // together, so that they keep matching.
    if (UsefulFeatures::GetSign() > 0) return;
    animal.Mirror();
    curAnimal->script_AnimalsAnimation->ToggleDirection();
}

void Level105_Flower::OnTap() {
    Audio().PlaySoundEffect(SOUND_TYPE::TOUCH);
    AwaitTap();
    const Vec2 place = GetNewPos();
    Hop(object(), place, kHopTime, random::Float(kHopTurns));
}

Vec2 Level105_Flower::GetNewPos() const {
    return DrawHopPlace(object().Position(), selfSprite->Size(), [] { return random::Whole(100, 200); });
}

bool Level105_Flower::IsCheckPos(Vec2 pos) const {
    // The whole picture must lie inside the view; merely touching the edge, with a margin of 0, is
    // not enough.
    return MarginInView(Rect::Around(pos, selfSprite->Size())) > 0;
}

}  // namespace zimblora
