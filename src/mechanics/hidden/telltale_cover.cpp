/*
 * Sends leaves and growing covers down separate paths, with IsLeaf deciding how each starts and
 * whether its hint shows an animal.
 */
#include "mechanics/hidden/telltale_cover.h"

namespace zimblora {

void TelltaleCover::StartFall(float speed, float delay) {
    IsLeaf() ? FallingHidenItem::StartFall(speed, delay) : StartFallFromScale(delay);
}

void TelltaleCover::ShowItem() {
    if (!IsLeaf()) FallingHidenItem::ShowItem(Beside({0, -50}), {100 * TowardsMiddle(), 100, 0});
}

void TelltaleCoverController::ObjectAllocation() {
    FallingHidenController::ObjectAllocation();
    // Looks are chosen after the base allocation, once the covers are in the list.
    for (const auto& cover : list_Items) cover.As<TelltaleCover>()->ChooseObjectType();
}

void TelltaleCoverController::FallOneItem(FallingItems& cover, float speed, float delay) {
    // A growing cover doesn't travel, so it is put on its point before it starts.
    if (!dynamic_cast<TelltaleCover&>(cover).IsLeaf())
        cover.object().SetPosition(cover.pointFallPosGO->Position());
    FallingHidenController::FallOneItem(cover, speed, delay);
}

}  // namespace zimblora
