/*
 * Matches touches to a list of watched records and drags those that may move. For a touch, OnFrame
 * first ends old drags if it is new or canceled, then moves what the finger holds, then handles
 * the press or release. The touched and untouched lists are filled before the events fire, so that
 * subscribers can read them, and last until the next press, release or cancel. The lists share
 * their records, so drag state written through one list is seen through the others.
 */
#include "framework/touch/touchable_object_controller.h"

namespace zimblora {
namespace {

constexpr float kDragDepthStep = 0.01f;

}  // namespace

WatchTouchableObjects::WatchTouchableObjects(SceneObject& object, touchType kind, Ref<Behaviour> component,
                                             bool isMove)
    : selfObj(object), selfComponent(std::move(component)), isMoving(isMove), selfTouchType(kind) {
    switch (kind) {
        case touchType::touchTestBy_collider: selfBoxCollider = object.Get<Collider>(); break;
        case touchType::touchTestBy_mesh: selfMeshRenderer = object.Get<Renderer>(); break;
        case touchType::touchTestBy_skinnedmesh: selfSkinnedMeshRenderer = object.Get<BoneAnimation>(); break;
        case touchType::touchTestBy_objectSizeGetter:
            selfObjectSizeGetter = object.Get<objectSizeGetter>();
            break;
        case touchType::touchTestBy_none: break;
    }
}

// The constructor sets at most one of these components, so the order of the checks does not
// matter.
Rect WatchTouchableObjects::Bounds() const {
    if (!selfObj || !selfObj->IsActive()) return {};
    if (selfBoxCollider) return selfBoxCollider->Bounds();
    if (selfMeshRenderer) return selfMeshRenderer->Bounds();
    if (selfSkinnedMeshRenderer) return selfSkinnedMeshRenderer->Bounds();
    return selfObjectSizeGetter ? selfObjectSizeGetter->ObjectRect() : Rect{};
}

void TouchableObjectController::AddWatchObject(SceneObject& watched, const WatchOptions& options) {
    AddWatchObject({watched, options.kind.value_or(useTouchBy), options.component, options.isMoving});
}

void TouchableObjectController::AddWatchObject(const WatchTouchableObjects& record) {
    // Duplicates are not filtered: an object added twice has two records, and RemoveWatchObject
    // takes away one per call.
    list_objects.push_back(std::make_shared<WatchTouchableObjects>(record));
}

void TouchableObjectController::RemoveWatchObject(const SceneObject& watched) {
    const auto record =
        std::ranges::find_if(list_objects, [&](const Record& each) { return each->selfObj.Is(watched); });
    if (record != list_objects.end()) list_objects.erase(record);
}

void TouchableObjectController::EndDrag(const SceneObject& dragged) {
    // The record stays in list_objects, so the object can be picked up again by a later press.
    std::erase_if(list_moving_objects, [&](const Record& each) { return each->selfObj.Is(dragged); });
}

TouchableObjectController::Record TouchableObjectController::FirstTapped() const {
    const auto record =
        std::ranges::find_if(list_touched_objects, [](const Record& each) { return !each->isMoving; });
    return record == list_touched_objects.end() ? nullptr : *record;
}

void TouchableObjectController::OnFrame() {
    if (isWait) return;
    // Objects that were destroyed or switched off leave here without an event, before MoveObjects
    // uses them.
    std::erase_if(list_moving_objects,
                  [](const Record& each) { return !each->selfObj || !each->selfObj->IsActive(); });

    for (const Touch& touch : engine().input.Touches()) {
        if (touch.phase == Touch::Phase::began || touch.phase == Touch::Phase::canceled) {
            Cancel(touch.fingerId);  // a new touch never inherits a drag
        }
        // Runs before Release, so a lifted finger's last movement still reaches the object and the
        // release is tested against its final place.
        MoveObjects(touch);
        if (touch.phase == Touch::Phase::began && isTouched(touch)) OnTouchDown();
        if (touch.phase == Touch::Phase::ended) Release(touch);
        if (!isUseMultyTouch) break;
    }
}

bool TouchableObjectController::isTouched(const Touch& touch) {
    const bool isPress = touch.phase == Touch::Phase::began;
    list_touched_objects.clear();
    list_untouched_objects.clear();
    if (list_objects.empty()) return false;
    // On release the finger's own drags move to the untouched list first. Whatever is still in
    // list_moving_objects below therefore belongs to another finger. For a press, Cancel has
    // already done this.
    if (!isPress) RemoveMovingObjectFromList(touch.fingerId);
    // The loop and Pick read selfObj directly, so records whose object is gone must leave first.
    std::erase_if(list_objects, [](const Record& each) { return !each->selfObj; });

    const Vec2 point = engine().camera.ScreenToWorld(touch.position);
    for (const Record& record : list_objects) {
        if (!isTouched(point, *record)) continue;
        list_touched_objects.push_back(record);
        record->pointTouchDown = touch.position;
        // What one finger drags is not handed to another that lifts over it, and keeps its depth from before.
        const bool isDragged = std::ranges::count(list_moving_objects, record) > 0;
        if (isDragged && !isPress) continue;
        // A press on something another finger already drags takes it over but keeps the first
        // start position, because its Z has since been changed by the drag and PointTouchUp needs
        // the old one.
        if (!isDragged && isPress) record->pointStartPosition = record->selfObj->Position();
        record->pointPrevPosition = point;
        record->touchFingerId = touch.fingerId;
    }
    if (list_touched_objects.empty()) return false;

    // Needs a non-empty list, which the return above ensures.
    Pick(point);
    // Goes backwards because later additions get a smaller Z. With three movable records touched
    // and defZorder -10, the third gets -10.01, the second -10.02 and the first -10.03, which puts
    // the first in front.
    for (auto record = list_touched_objects.rbegin(); isPress && record != list_touched_objects.rend();
         ++record) {
        if ((*record)->isMoving) AddMovingObjectToList(*record);
    }
    return true;
}

bool TouchableObjectController::isTouched(Vec2 point, const WatchTouchableObjects& record) {
    if (record.SelfTouchType() != touchType::touchTestBy_collider)
        return MeshContains(record.Bounds(), point);
    const Collider* hit = engine().contacts.Raycast(point);
    return hit && record.selfObj.Is(hit->object());
}

void TouchableObjectController::Pick(Vec2 point) {
    if (touchObjectReturn == TOUCH_OBJECT_RETURN::all) return;
    // Keeps one record, the one with the smallest Z or the nearest centre; on a tie the earlier in
    // the list wins.
    list_touched_objects = {std::ranges::min(list_touched_objects, {}, [&](const Record& record) {
        return touchObjectReturn == TOUCH_OBJECT_RETURN::z_order_front
                   ? record->selfObj->Z()
                   : Distance(GetCenterObject(*record), point);
    })};
}

void TouchableObjectController::Release(const Touch& touch) {
    // isTouched also fills list_untouched_objects, so it must run before the check below. A
    // release that hits nothing and ends no drag raises no event.
    if (isTouched(touch)) return OnTouchUp();
    if (!list_untouched_objects.empty()) OnReleaseBeside();
}

void TouchableObjectController::Cancel(int fingerId) {
    // Both lists are emptied first, so a subscriber to OnTouchUp finds no touched records and just
    // the drags this finger lost.
    list_touched_objects.clear();
    list_untouched_objects.clear();
    RemoveMovingObjectFromList(fingerId);
    if (!list_untouched_objects.empty()) OnTouchUp();
}

void TouchableObjectController::AddMovingObjectToList(const Record& record) {
    SceneObject& dragged = *record->selfObj;
    // Compares objects, not records: one that is already dragged is handed to the new finger,
    // without a second entry or a new depth.
    for (const Record& moving : list_moving_objects) {
        if (!moving->selfObj.Is(dragged)) continue;
        moving->touchFingerId = record->touchFingerId;
        return;
    }
    list_moving_objects.push_back(record);
    // The size already counts this record, so the first drag lands one step in front of defZorder.
    dragged.SetZ(defZorder - kDragDepthStep * static_cast<float>(list_moving_objects.size()));
}

void TouchableObjectController::RemoveMovingObjectFromList(int fingerId) {
    const auto isOfFinger = [&](const Record& record) { return record->touchFingerId == fingerId; };
    // Copied in reverse to undo the backward order in which isTouched added them, and before the
    // erase below removes them.
    std::copy_if(list_moving_objects.rbegin(), list_moving_objects.rend(),
                 std::back_inserter(list_untouched_objects), isOfFinger);
    std::erase_if(list_moving_objects, isOfFinger);
}

void TouchableObjectController::MoveObjects(const Touch& touch) {
    // By index: a step's subscriber may end the drags.
    for (std::size_t i = 0; i < list_moving_objects.size(); ++i) {
        // This copy of the shared pointer keeps the record alive if a subscriber ends its drag
        // during OnMove.
        const Record record = list_moving_objects[i];
        if (record->touchFingerId == touch.fingerId)
            OnMove(engine().camera.ScreenToWorld(touch.position), *record);
    }
}

void TouchableObjectController::OnMove(Vec2 point, WatchTouchableObjects& record) {
    if (point == record.pointPrevPosition) return;
    // Moves by the finger's change, not to the finger, so the object keeps its grip point: from
    // (2, 3) to (2.5, 3) it shifts 0.5 in X. The zero leaves its depth alone.
    const Vec3 target = record.selfObj->Position() + Vec3(point - record.pointPrevPosition, 0);
    record.selfObj->SetPosition(OnMoveObjectToPosition ? OnMoveObjectToPosition(target) : target);
    // Remembers the finger, not the object, so distance that OnMoveObjectToPosition held back is
    // not made up on the next step.
    record.pointPrevPosition = point;
    OnMoveObject();
}

}  // namespace zimblora
