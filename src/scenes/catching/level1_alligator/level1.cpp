/*
 * Chooses which food the monkey drops and what a tap on it leads to. Meat is favoured in the draw,
 * and a tap feeds the food to the main animal, with fruit marked as refused.
 */
#include "scenes/catching/level1_alligator/level1.h"

#include "mechanics/animals/feeding.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kMeatKinds = 5;  // they come first among the monkey's foods

}  // namespace

void Level1_MonkeyController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_HE, CATCH_HER, CATCH_MONKEY}, .alternative = EAT_CATCH});
}

void Level1_MonkeyController::AvailableFoodType() {
    using enum FOOD_TYPE;
    availableFoodType = {cheese, chiken, egg,  fish,   sausage,    orange,
                         banana, apple,  plum, cherry, strawberry, pear};
}

FOOD_TYPE Level1_MonkeyController::GetRndFoodType() {
    // The other draws cover all twelve foods, so fruit turns up in about 0.3 * 7/12, or 17%, of
    // them.
    if (random::Percent() > 30) return availableFoodType[random::Int(0, kMeatKinds)];
    return random::Pick(availableFoodType);
}

void Level1_MonkeyItem::OnTouch() {
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
    FeedMainAnimal(object(),
                   {.isRefused = FoodTypes::FoodCategoryByType(SelfFoodType()) == FOOD_CATEGORY::FRUITS});
}

}  // namespace zimblora
