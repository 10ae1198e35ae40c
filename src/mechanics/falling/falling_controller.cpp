/*
 * Makes the items for the letter's active points and sets their falls going. OnBegin collects the
 * points and then generates the items, which wait above the view until FallOneItem starts them and
 * routes their events back here. Subclasses choose when that happens and when Forget takes an item
 * off the list. By default, completion is reported when an item has left and the list is empty.
 */
#include "mechanics/falling/falling_controller.h"

#include "framework/util/useful_features.h"
#include "mechanics/falling/falling_general.h"
#include "mechanics/patterns/pattern_cleaner_controller.h"

namespace zimblora {

void FallingController::OnBegin() {
    GetPoints();
    GenerateItems();
}

void FallingController::GetPoints() {
    for (SceneObject* point : ItemPointContainerGO->Children()) {
        if (point->IsActive()) list_PointsGO.emplace_back(point);
    }
}

void FallingController::GenerateItems() {
    // Without templates there is nothing to pick from, so the list stays empty and
    // ObjectAllocation is not called.
    if (Level<FallingGeneral>().prefab_FallingItemArr.empty()) return;
    for (const auto& point : list_PointsGO) {
        if (FallingItems* item = GenerateOneItem(*point)) list_Items.emplace_back(item);
    }
    ObjectAllocation();
}

FallingItems* FallingController::GenerateOneItem(SceneObject& pointGO) {
    FallingItems& item = random::Pick(Level<FallingGeneral>().prefab_FallingItemArr).Instantiate();
    item.SetTouchable(false);
    item.pointFallPosGO = pointGO;
    item.GenerateRnd();
    // For a picture 100 high with a pivot offset of 0.5, the item starts 100 * 1.5 = 150 above the
    // top edge.
    const float above = item.selfSprite->Size().y * (1 + item.selfSprite->PivotOffset().y);
    item.SetStartPosition({pointGO.X(), View().top() + above, pointGO.Z()});

    // It keeps the template's size against the letter, which is smaller on a narrow screen.
    const Vec3 scale = item.object().Scale();
    item.object().SetParent(&object());
    item.object().SetScale(scale);
    // The new item is not in the list yet, so back() is still the one before it, and the items
    // become chained in the order of their points.
    if (!list_Items.empty()) list_Items.back()->nextItem = item;
    return &item;
}

void FallingController::StartFall() {
    if (!firstPointColider) return;
    // The reference is emptied as it is used, so a repeated StartFall returns at the check above
    // and the path is activated once.
    std::exchange(firstPointColider, nullptr)->enabled = true;
    if (PatternCleanerController::instance) PatternCleanerController::instance->ActivatePath();
}

void FallingController::FallOneItem(FallingItems& item, float speed, float delay) {
    // An item that grows in place does not travel, so it has to be put on its point before it
    // starts.
    if (item.showType == FallingItems::SHOW_TYPE::scale) {
        item.object().SetPosition(item.pointFallPosGO->Position());
        if (item.IsRotateItem) item.object().SetAngle(random::Whole(0, 360));
    }
    item.StartFall(speed, delay);
    item.OnItemFallStartComplete = {this, &FallingController::OnItemFallStartComplete};
    item.OnItemFallDownComplete = {this, &FallingController::OnItemFallDownComplete};
    item.OnItemFallDownStart = {this, &FallingController::OnItemFallDownStart};
}

void FallingController::Forget(const FallingItems& item) {
    std::erase_if(list_Items, [&](const auto& each) { return each.Is(item); });
}

void FallingController::OnItemFallDownComplete(FallingItems&) {
    // An override must call Forget before it gets here, or the item that has just left keeps the
    // list from being empty.
    if (list_Items.empty()) OnItemControllerComplete();
}

}  // namespace zimblora
