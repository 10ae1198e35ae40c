/*
 * Settles who gets a piece of food by the first contact. If the main animal has it, the food is
 * finished and the thief is sent off; if the thief has it, the main animal droops, a voice may
 * play and the food goes back to the top for another fall.
 */
#include "mechanics/thief/thief_item.h"

#include "framework/level/games_general.h"
#include "mechanics/animals/feeding.h"

namespace zimblora {

void ThiefItem::OnStartFallBegin() { DestroyIfDone(); }

void ThiefItem::OnContactBegin(Collider& other) {
    FallingItems::OnContactBegin(other);
    // The first contact decides, so the food stops taking touches before anyone starts to eat.
    SetTouchable(false);
    // Saved before eating starts, because ReturnToTop needs the parent the food had while it fell.
    selfParent = object().Parent();
    IsMainAnimal(other) ? OnEatMainAnimal() : OnEatLittleAnimal();
}

void ThiefItem::OnEatMainAnimal() {
    AnimalsEat& eat = FeedMainAnimal(object());
    eat.OnAnimalEatComplete = {this, &ThiefItem::OnAnimalEatComplete};
    eat.isDestroyItem = false;
    isNeedDestroy = true;
    SendThiefAway();
}

void ThiefItem::OnEatLittleAnimal() {
    MainAnimal().Droop();
    // The thief must know its food before it leaves: the controller looks at it to decide whether
    // to start the next fall.
    script_LittleAnimal->SetItem(*this);
    auto& eat = object().Add<AnimalsEat>();
    eat.isDestroyItem = false;
    eat.OnAnimalEatComplete = {this, &ThiefItem::OnLittleAnimalEatComplete};
    eat.OnEat(*script_LittleAnimal);
}

void ThiefItem::OnLittleAnimalEatComplete(SceneObject&) {
    if (!Audio().IsVoicePlayNow()) SayVoiceLate();
    ReturnToTop();
    SendThiefAway(1);
}

void ThiefItem::SayVoiceLate() {
    Audio().PlayVoice(random::Percent() < 50 ? VOICE_TYPE::EAT_CATCH : VOICE_TYPE::LATE_SHE);
}

void ThiefItem::SendThiefAway(float delay) {
    // The reference is empty once the thief has walked off and been destroyed.
    if (!script_LittleAnimal) return;
    delay > 0 ? script_LittleAnimal->MoveFrom(delay) : script_LittleAnimal->MoveFrom();
}

void ThiefItem::ReturnToTop() {
    object().SetParent(selfParent.get());
    object().SetPosition(beginPos);
    object().SetAngle(0);
    object().SetScale(1);
}

}  // namespace zimblora
