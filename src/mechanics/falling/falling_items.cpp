/*
 * Brings an item onto its point and reports the stages through its events. StartFall either moves
 * it there or, for the scale type, lets it grow on the spot, and both ways end in
 * OnStartFallComplete. A contact activates the letter's pattern at the point, guides the cleaners
 * if the main animal made it, then plays a sound and reports the touch.
 */
#include "mechanics/falling/falling_items.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_animation_general.h"
#include "mechanics/patterns/pattern.h"
#include "mechanics/patterns/pattern_cleaner_controller.h"

namespace zimblora {

// Objects are compared by address, so a collider on a child object of the animal does not match.
bool IsMainAnimal(const Collider& collider) { return &collider.object() == &MainAnimal().object(); }

void FallingItems::OnCreate() { SpriteTexturesController::ChangeTexturesAllChild(object()); }

// The position is also kept in beginPos, which lets a subclass send the item back for another
// fall.
void FallingItems::SetStartPosition(Vec3 pos) {
    object().SetPosition(pos);
    beginPos = pos;
}

void FallingItems::StartFall(float speed, float delay) {
    // Speed has no meaning for an item that grows, which takes a fixed half second.
    if (showType == SHOW_TYPE::scale) return StartFallFromScale(delay);
    StartFall(speed, delay, pointFallPosGO->Position() - Vec3(0, 0, 0.1f));
}

void FallingItems::StartFall(float speed, float delay, Vec3 fallPos, const char* strStart,
                             const char* strComplete) {
    if (IsRotateItem) {
        // A slow, steady spin of about one turn in 14 seconds.
        const float turns = -360 * UsefulFeatures::GetSign();
        // The angle counts in whole turns: 360 of them in 5000 seconds make 13.9 seconds each, and
        // the random part varies that between about 13.3 and 14.4.
        tween::RotateBy(object(), {.z = turns,
                                   .time = 5000 + random::Whole(-200, 200),
                                   .delay = delay,
                                   .ease = Ease::linear,
                                   .loop = Loop::loop});
    }
    // A speed is given instead of a time, so 700 units at 350 take 2 seconds. The handler names
    // are parameters because subclasses reuse this move for other journeys, such as dripping off.
    tween::MoveTo(object(), {.x = fallPos.x,
                             .y = fallPos.y,
                             .speed = speed,
                             .delay = delay,
                             .ease = moveEaseType,
                             .onStart = strStart,
                             .onComplete = strComplete});
}

void FallingItems::StartFallFromScale(float delay) {
    // The tween runs from zero to the scale that the object has now, so that must already be its
    // full size.
    tween::ScaleFrom(object(), {.x = 0,
                                .y = 0,
                                .time = 0.5f,
                                .delay = delay,
                                .ease = Ease::easeOutBack,
                                .onStart = "OnStartFallBegin",
                                .onComplete = "OnStartFallComplete"});
}

void FallingItems::OnStartFallComplete() {
    OnItemFallStartComplete(*this);
    // This also ends the spin, which loops and would never finish by itself. As it follows the
    // report, it stops tweens that a handler has just started on this object, so a subclass starts
    // its own after calling this method.
    tween::Stop(object());
}

void FallingItems::DestroyIfDone() {
    if (!isNeedDestroy) return;
    tween::Stop(object());
    object().Destroy();
}

bool FallingItems::IsTouchable() const {
    const auto* collider = object().Get<Collider>();
    return collider && collider->enabled;
}

void FallingItems::SetTouchable(bool isTouchable) {
    if (auto* collider = object().Get<Collider>()) collider->enabled = isTouchable;
}

// The item must have a collider, and a later change of picture needs another call.
void FallingItems::FitColliderToSprite() { object().Get<Collider>()->area = selfSprite->LocalBounds(); }

void FallingItems::OnContactBegin(Collider& other) {
    if (PatternController::instance) PatternController::instance->ActivatePattern(pointFallPosGO->Position());
    // Other colliders may touch the item too, but only the main animal moves the cleaners along.
    if (const auto cleaners = PatternCleanerController::instance; cleaners && IsMainAnimal(other)) {
        cleaners->MoveTo(object().Position());
        // The next item in point order becomes the border, and after the last one there is none.
        cleaners->SetBorder(nextItem ? &nextItem->object() : nullptr);
    }
    OnItemFallDownSoundEffect();
    OnItemFallDownStart(*this);
}

void FallingItems::OnItemFallDownSoundEffect() { Audio().PlaySoundEffect(SOUND_TYPE::BUBBLE); }

}  // namespace zimblora
