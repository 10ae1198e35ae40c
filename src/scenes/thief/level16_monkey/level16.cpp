/*
 * Makes roughly three items in ten inedible and gives those their own ending. Good fruit is eaten
 * the base class's way; a bad item drives the thief off, makes the monkey droop and drops as
 * trash, and once it has fallen the meal is closed for thief and monkey alike.
 */
#include "scenes/thief/level16_monkey/level16.h"

#include "framework/util/text.h"
#include "mechanics/animals/feeding.h"

namespace zimblora {
namespace {

constexpr int kFruits = 7;

}  // namespace

void Level16_Food::GenerateRnd() {
    isEating = random::Percent() > 30;
    selfSprite->SetImage(isEating ? AnyVariant("item_", kFruits) : "item_bad_1");
}

void Level16_Food::OnEatMainAnimal() {
    if (isEating) return ThiefItem::OnEatMainAnimal();
    SendThiefAway();
    MainAnimal().Droop();
    DropAsTrash(object(), selfSprite->Size()).OnFallDownObjectComplete = {this,
                                                                          &Level16_Food::OnFallDownComplete};
}

void Level16_Food::OnFallDownComplete() {
    OnLittleAnimalEatComplete(object());
    OnAnimalEatComplete(object());
}

}  // namespace zimblora
