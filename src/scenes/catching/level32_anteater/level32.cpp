/*
 * Matches the anteater's tongue to the dragging, and handles its food. The touch handlers show and
 * hide the tongue, Move keeps it waving, and OnFrame draws it in if a drag ends without a release.
 * An item settles whether it is a cactus when its picture is drawn, and a tap uses that to have it
 * refused.
 */
#include "scenes/catching/level32_anteater/level32.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/feeding.h"
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr int kCactus = 7;  // the last of the fruit pictures

}  // namespace

void Level32_General::OnTouchDown() {
    if (!DragService().List_moving_objects().empty()) script_GeneralAnimals->selfAnim->Play("ShowTongue");
    LevelGeneralCatching::OnTouchDown();
}

void Level32_General::OnTouchUp() {
    const auto& released = DragService().List_untouched_objects();
    if (!released.empty() && released.front()->isMoving) script_GeneralAnimals->selfAnim->Play("HideTongue");
    LevelGeneralCatching::OnTouchUp();
}

bool Level32_YurumiController::Move() {
    // Lets ShowTongue play out first, and leaves MoveTongue alone once it is running.
    if (!selfAnim->IsPlaying("ShowTongue") && !selfAnim->IsPlaying("MoveTongue"))
        selfAnim->Play("MoveTongue");
    return AnimalsAnimationGeneral::Move();
}

void Level32_YurumiController::OnFrame() {
    AnimalsAnimationGeneral::OnFrame();
    // No release is reported when the finger lifts beside it, or when the bonus stage ends the drag.
    const bool isTongueOut = selfAnim->IsHolding("ShowTongue") || selfAnim->IsHolding("MoveTongue");
    // Without the test of the tongue, it would be told to hide on every frame that has no drag.
    if (isTongueOut && DragService().List_moving_objects().empty()) HideTongue();
}

void Level32_AntController::VoiceFullCatchPlay() {
    using enum VOICE_TYPE;
    Say({.sentence = {CATCH_HE, CATCH_HIM}, .alternative = FRUITS});
}

void Level32_FoodItem::SetStartPosition() {
    // The upper bound is left out, so ids run from 1 to 7, and 7 is the cactus.
    prevRndFood = UsefulFeatures::GenerateRndId(1, kCactus + 1, prevRndFood);
    selfSprite->SetImage(Numbered("fruit_", prevRndFood));
    isCactus = prevRndFood == kCactus;
    CatchingAnimalItem::SetStartPosition();
}

void Level32_FoodItem::OnTouch() {
    AnimalsEat& eat = FeedMainAnimal(object(), {.isRefused = isCactus});
    // Bound for fruit as well, but the remark waits for the fall that follows a refusal, and is
    // not spoken at the tap.
    eat.OnAnimalEatFallDownStart = {this, &Level32_FoodItem::OnAnimalEatFallDownStart};
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
}

void Level32_FoodItem::OnAnimalEatFallDownStart() { SayRefusal(VOICE_TYPE::NO_EAT_CACTUS); }

}  // namespace zimblora
