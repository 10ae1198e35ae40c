/*
 * Gives each dropped seed one of six pictures, and speaks the remark for catching the bag.
 */
#include "scenes/catching/level24_chick/level24.h"

#include "framework/util/text.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kSeeds = 6;

}  // namespace

CatchingAnimalItem* Level24_BagController::DropItem() {
    CatchingAnimalItem* seed = CatchingLittleAnimal::DropItem();
    // The base class may drop nothing, and the null then goes back to the caller.
    if (seed) seed->selfSprite->SetImage(AnyVariant("seed_", kSeeds));
    return seed;
}

void Level24_BagController::VoiceCatchPlay() {
    using enum VOICE_TYPE;
    SayIfQuiet({.sentence = {CATCH_HE, CATCH_HIM, CATCH_BAG}, .alternative = EAT_CATCH});
}

}  // namespace zimblora
