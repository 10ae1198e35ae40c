/*
 * Draws each find as good or bad food with an image to match, and feeds it to the mouse on a tap,
 * where bad food is refused.
 */
#include "scenes/hidden/level29_mouse/level29.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/feeding.h"

namespace zimblora {
namespace {

constexpr int kBadPercent = 40;
constexpr float kRefusedScale = 0.8f;

}  // namespace

void Level29_Item::GenerateRnd() { selfSprite->SetImage(AnyVariant("item_", 6)); }

void Level29_Food::GenerateRndItem() {
    // A draw of 40 is good food and one of 39 is bad.
    isEating = random::Percent() >= kBadPercent;
    if (isEating) {
        // The last number is static, so it is shared by all the food and carries over between
        // visits. Good and bad food each keep their own.
        prevEatingId = UsefulFeatures::GenerateRndId(1, 5, prevEatingId);
        selfSprite->SetImage(Numbered("food_", prevEatingId));
    } else {
        prevNotEatingId = UsefulFeatures::GenerateRndId(1, 4, prevNotEatingId);
        selfSprite->SetImage(Numbered("food_bad_", prevNotEatingId));
    }
}

void Level29_Food::OnTap() {
    AnimalsEat& eat = FeedMainAnimal(object(), {.isRefused = !isEating});
    eat.OnAnimalEatFallDownStart = {this, &Level29_Food::OnAnimalEatFallDownStart};
    eat.fallDownScale = Vec2(kRefusedScale);
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
}

// Does not look at isEating: the refusal is spoken whenever the feeding reports that the food
// starts to fall.
void Level29_Food::OnAnimalEatFallDownStart() { SayRefusal(VOICE_TYPE::NO_EAT_TRASH); }

}  // namespace zimblora
