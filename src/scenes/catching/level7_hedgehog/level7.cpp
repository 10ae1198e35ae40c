/*
 * Gives each fruit that the worm drops a random number, which also picks its picture.
 */
#include "scenes/catching/level7_hedgehog/level7.h"

#include "framework/util/text.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kFruits = 7;

}  // namespace

CatchingAnimalItem* Level7_WormController::DropItem() {
    auto* fruit = dynamic_cast<Level7_WormItem*>(CatchingLittleAnimal::DropItem());
    // Int leaves out its upper bound, so ids run from 1 to 7. Without a fruit, null is passed on.
    if (fruit) fruit->SetFruitId(random::Int(1, kFruits + 1));
    return fruit;
}

void Level7_WormController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_HE, CATCH_HIM, CATCH_WORM}, .alternative = FRUITS});
}

void Level7_WormItem::SetFruitId(int id) {
    fruitId = id;
    selfSprite->SetImage(Numbered("fruit_", id));
}

}  // namespace zimblora
