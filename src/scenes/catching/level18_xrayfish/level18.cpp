/*
 * Gives each starfish a random picture as the worm drops it, and moves it when touched, instead of
 * destroying it.
 */
#include "scenes/catching/level18_xrayfish/level18.h"

#include "framework/util/text.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kStars = 4;

}  // namespace

void Level18_FishController::StepSoundEfect() { Audio().PlaySoundEffect(SOUND_TYPE::FISH); }

CatchingAnimalItem* Level18_WormController::DropItem() {
    // Anything but a starfish, null included, makes the cast null, and null is returned.
    auto* star = dynamic_cast<Level18_StarItem*>(CatchingLittleAnimal::DropItem());
    if (star) star->SetStarId(random::Int(1, kStars + 1));
    return star;
}

void Level18_WormController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_SHE, CATCH_HIM, CATCH_WORM}});
}

void Level18_StarItem::SetStarId(int id) {
    starId = id;
    selfSprite->SetImage(Numbered("star_", id));
}

void Level18_StarItem::OnTouch() {
    // The mover is added at the first touch and kept for later ones, so a starfish has just one.
    if (!script_MoveItemByScreen) script_MoveItemByScreen = object().Add<MoveItemByScreen>();
    script_MoveItemByScreen->MoveObject(selfSprite->Size());
    OnTouchAudioEffect();
}

}  // namespace zimblora
