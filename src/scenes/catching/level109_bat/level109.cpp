/*
 * Uses the speed of the bat's "Move" animation as its state: hovering or flying. Move raises the
 * speed, and FlySlow lowers it when the moving bat stops.
 */
#include "scenes/catching/level109_bat/level109.h"

#include "framework/images/smooth_movies_controller.h"

namespace zimblora {
namespace {

// Speeds of the wing beat.
constexpr float kHovering = 0.2f;
constexpr float kFlying = 1;

}  // namespace

void Level109_General::OnCatchingLittleAnimalItemDrop(CatchingAnimalItem& item) {
    // The toys have no picture of their own, so touches are tested by the objectSizeGetter that
    // the layout points at their animation.
    DragService().AddWatchObject(item.object(),
                                 {.component = item, .kind = touchType::touchTestBy_objectSizeGetter});
}

void Level109_General::OnMovingObjectStop(WatchTouchableObjects& record) {
    LevelGeneralCatching::OnMovingObjectStop(record);
    if (auto* bat = record.selfComponent.As<Level109_BatController>()) bat->FlySlow();
}

void Level109_BatController::SayHelloComplete() {
    SmoothMoviesController::PlayAnimation(*selfAnim, "Move", kHovering);
}

void Level109_BatController::FlySlow() { selfAnim->SetSpeed("Move", kHovering); }

// True only if it was flying already: the first call after a hover sets the speed and returns
// false.
bool Level109_BatController::Move() {
    if (selfAnim->Speed("Move") == kFlying) return true;
    selfAnim->SetSpeed("Move", kFlying);
    return false;
}

void Level109_BatController::StepSoundEfect() {
    if (selfAnim->Speed("Move") >= kFlying) AnimalsAnimationGeneral::StepSoundEfect();
}

}  // namespace zimblora
