/*
 * Adds the buzz to the bee's jump, her remark when she is caught, and the choice of honey picture.
 */
#include "scenes/catching/level28_bear/level28.h"

#include "framework/util/text.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kHoneyPictures = 2;

}  // namespace

void Level28_BeeController::Jump() {
    CatchingLittleAnimal::Jump();
    PlayBeeSound();
}

void Level28_BeeController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_HE}, .alternative = HONEY});
}

void Level28_HoneyItem::SetStartPosition() {
    // Chosen before the base class sets the item going, so it starts out with its final picture.
    selfSprite->SetImage(AnyVariant("honey_", kHoneyPictures));
    CatchingAnimalItem::SetStartPosition();
}

}  // namespace zimblora
