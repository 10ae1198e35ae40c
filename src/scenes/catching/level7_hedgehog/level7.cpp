#include "scenes/catching/level7_hedgehog/level7.h"

#include "mechanics/remarks.h"

namespace zimblora {

CatchingAnimalItem* Level7_WormController::DropItem() {
    constexpr int kFruits = 7;
    CatchingAnimalItem* item = CatchingLittleAnimal::DropItem();
    if (auto* fruit = dynamic_cast<Level7_WormItem*>(item)) fruit->SetFruitId(random::Whole(1, kFruits + 1));
    return item;
}

void Level7_WormController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_HE, CATCH_HIM, CATCH_WORM}, .alternative = FRUITS});
}

void Level7_WormItem::SetFruitId(int id) {
    fruitId = id;
    selfSprite->SetImage("fruit_" + std::to_string(id));
}

}  // namespace zimblora
