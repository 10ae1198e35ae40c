/*
 * Runs a cover from the contact that knocks it off to its destruction, along with the hint that
 * plays while it still waits. The contact rules out further hints, hands the touch on to nextItem,
 * activates a pattern step and starts the fall, whose completion destroys the object. The hint is
 * a chain of tweens whose last turn calls ShowItem by name.
 */
#include "mechanics/hidden/falling_hiden_item.h"

#include "framework/util/useful_features.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/motion/fall_down_object.h"
#include "mechanics/patterns/pattern.h"

namespace zimblora {
namespace {

constexpr float kWiggle = 15;  // degrees

}  // namespace

void FallingHidenItem::OnContactBegin(Collider& other) {
    FallingItems::OnContactBegin(other);
    // Nothing sets this back to true, so a cover that has been hit can't start another hint.
    isHelpCanShow = false;
    tween::Stop(object());
    SetTouchable(false);
    if (nextItem) nextItem->SetTouchable(true);
    if (const auto steps = PatternController::instance) {
        // A cover with a successor activates the step at its own position; the one with no
        // nextItem asks for the last step instead.
        nextItem ? steps->ActivatePattern(object().Position())
                 : steps->ActivatePattern(PatternController::PATTERN_ACTYVATE_TYPE::last);
    }
    FallObjectDown();
}

void FallingHidenItem::FallObjectDown() {
    FallDownObject& fall = FallDownObject::Of(object());
    fall.OnFallDownObjectComplete = {this, &FallingHidenItem::OnFallDownObjectComplete};
    fall.FallDown(selfSprite->Size());
}

void FallingHidenItem::FlyAwayTo(Vec3 place) {
    FallDownObject& flight = FallDownObject::Of(object()).Tossed();
    // It shares its handler with the plain fall, so a cover that flies away is destroyed on
    // arrival too.
    flight.OnFallDownObjectComplete = {this, &FallingHidenItem::OnFallDownObjectComplete};
    flight.FallDown(place);
}

void FallingHidenItem::OnFallDownObjectComplete() {
    FallingItems::OnFallDownObjectComplete();
    object().Destroy();
}

void FallingHidenItem::ShowHelpItem() {
    if (!isHelpCanShow) return;
    if (TutorialController* hand = Level().Script_TutorialController()) {
        hand->endPointObject = object();
        hand->ShowTutorial();
    }
    // The turns are taken from the angle the cover rests at: from 30 it goes to 45 by 0.15 s, to
    // 15 by 0.45 s and back to 30 by 0.75 s. Each delay is the sum of the times before it, so they
    // have to change together.
    const float rest = object().Angle();
    tween::RotateTo(object(), {.z = rest + kWiggle, .time = 0.15f, .ease = Ease::easeInOutSine});
    tween::RotateTo(object(),
                    {.z = rest - kWiggle, .time = 0.3f, .delay = 0.15f, .ease = Ease::easeInOutSine});
    tween::RotateTo(
        object(),
        {.z = rest, .time = 0.3f, .delay = 0.45f, .ease = Ease::easeOutBack, .onComplete = "ShowItem"});
    if (!Audio().IsVoicePlayNow()) Audio().PlayVoice(VOICE_TYPE::ITEM_MOVE);
}

void FallingHidenItem::ShowItem(Vec3 showPos, Vec3 shiftPos) {
    const auto prefab =
        Level<FallingHidenGeneral>().GetRndHidenObjectByType(FallingHidenObject::HIDEN_TYPE::dinam);
    if (!prefab) return;
    helpObject = FallingHidenGeneral::MakeUnseen(prefab);
    // This has to come before ShowTutorial, which reads the sign of originalScale that FaceCenter
    // may flip.
    if (auto* animal = helpObject.As<FallingHidenObjectDinamic>()) animal->FaceCenter(object().X());
    helpObject->OnHidenObjectHideComplete = {this, &FallingHidenItem::OnHidenObjectHideComplete};

    SceneObject& peeker = helpObject->object();
    // The animal grows from 0.1 to 0.35 s while it slides out, slides half the way back from 2 s,
    // and shrinks from 2.25 s, so both motions end at 2.5 s.
    helpObject->ShowTutorial(showPos, 0.25f, 0.1f);
    tween::MoveBy(peeker, {.x = shiftPos.x, .y = shiftPos.y, .time = 0.5f, .ease = Ease::easeOutBack});
    helpObject->Hide(0.25f, 2.25f);
    tween::MoveBy(
        peeker,
        {.x = -shiftPos.x / 2, .y = -shiftPos.y / 2, .time = 0.5f, .delay = 2, .ease = Ease::easeInBack});
}

float FallingHidenItem::TowardsMiddle() const { return object().X() < View().center().x ? 1 : -1; }

}  // namespace zimblora
