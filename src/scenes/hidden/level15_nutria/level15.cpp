/*
 * Gives covers and dragonflies their looks and sounds. A cover's type decides both its picture and
 * the sound of its fall, and a dragonfly draws its colours once, on creation, then takes off when
 * tapped.
 */
#include "scenes/hidden/level15_nutria/level15.h"

#include "framework/images/smooth_movies_controller.h"
#include "framework/util/text.h"

namespace zimblora {
namespace {

constexpr int kSkins = 6;
constexpr float kFlightSpeed = 400;
constexpr float kHeadAngle = 90;  // degrees

// Each bone, and the family of pictures that it shows.
constexpr std::pair<const char*, const char*> kSkinParts[] = {{"Body", "dragonfly_b"},
                                                              {"w11", "dragonfly__w1_"},
                                                              {"w12", "dragonfly__w2_"},
                                                              {"w21", "dragonfly__w1_"},
                                                              {"w22", "dragonfly__w2_"}};

}  // namespace

void Level15_Item::SetSelfObjectType(OBJECT_TYPE type) {
    selfObjectType = type;
    // A flower marks itself as holding an object, so a type set directly agrees with what
    // ChooseObjectType would pick.
    if (!IsLeaf()) isHaveObject = true;
    // The upper bound is excluded, so a leaf shows item_2 or item_3, and item_1 is left to the
    // flower.
    selfSprite->SetImage(Numbered("item_", IsLeaf() ? random::Int(2, 4) : 1));
}

void Level15_Item::OnItemFallDownSoundEffect() {
    if (!IsLeaf()) return TelltaleCover::OnItemFallDownSoundEffect();
    Audio().PlaySoundEffect(SOUND_TYPE::LEAFS);
}

void Level15_Dragonfly::OnCreate() {
    // One draw serves all five bones, which keeps the wings matched to the body: skin 4 gives
    // dragonfly_b4, dragonfly__w1_4 and dragonfly__w2_4.
    const int skin = random::Int(1, kSkins + 1);
    for (const auto& [bone, family] : kSkinParts)
        SmoothMoviesController::ChangeImages(*script_AnimalsAnimation->selfAnim, bone, Numbered(family, 1),
                                             Numbered(family, skin));
}

void Level15_Dragonfly::OnTap() { TakeWing(kFlightSpeed, kHeadAngle); }

}  // namespace zimblora
