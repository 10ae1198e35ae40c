#pragma once

#include "framework/touch/hit_test.h"

namespace zimblora {

// An object that the level wants to hear about when it is touched.
struct WatchTouchableObjects {
    // The object must already have the component that its kind of test needs.
    WatchTouchableObjects(SceneObject& object, touchType kind, Ref<Behaviour> component, bool isMove);

    const Ref<SceneObject> selfObj;
    const Ref<Behaviour> selfComponent;
    bool isMoving = false;      // it may be dragged
    Vec2 pointTouchDown{};      // on the screen: the last press or release that hit it
    Vec3 pointStartPosition{};  // where it stood when it was picked up
    Vec2 pointPrevPosition{};   // where the finger last was, in the world
    int touchFingerId = 0;

    SceneObject* SelfObj() const { return selfObj.get(); }
    Behaviour* SelfComponent() const { return selfComponent.get(); }
    touchType SelfTouchType() const { return selfTouchType; }
    // Each is null unless the kind of test needs it.
    Collider* SelfBoxCollider() const { return selfBoxCollider.get(); }
    Renderer* SelfMeshRenderer() const { return selfMeshRenderer.get(); }
    BoneAnimation* SelfSkinnedMeshRenderer() const { return selfSkinnedMeshRenderer.get(); }
    objectSizeGetter* SelfObjectSizeGetter() const { return selfObjectSizeGetter.get(); }

    // Where it is now, at the depth from before the drag.
    Vec3 PointTouchUp() const { return {Vec2(selfObj->Position()), pointStartPosition.z}; }
    // Empty once the object is gone or inactive.
    Rect Bounds() const;

private:
    touchType selfTouchType;
    Ref<Collider> selfBoxCollider;
    Ref<Renderer> selfMeshRenderer;
    Ref<BoneAnimation> selfSkinnedMeshRenderer;
    Ref<objectSizeGetter> selfObjectSizeGetter;
};

struct WatchOptions {
    Ref<Behaviour> component;
    std::optional<touchType> kind;  // the service's `useTouchBy` by default
    bool isMoving = false;
};

// A level's touch and drag service.
class TouchableObjectController final : public Behaviour {
public:
    using Record = std::shared_ptr<WatchTouchableObjects>;
    using Records = std::vector<Record>;
    using actionOnTouchAction = Event<>;
    using actionOnMoveObjectPosition = Callback<Vec3(Vec3)>;
    // Which of several records under the finger are touched.
    enum class TOUCH_OBJECT_RETURN { all, z_order_front, distance_min };

    actionOnTouchAction OnTouchDown;      // a press hit a record
    actionOnTouchAction OnTouchUp;        // a release hit a record, or a drag was cut short
    actionOnTouchAction OnReleaseBeside;  // a release hit nothing, but ended a drag
    actionOnTouchAction OnMoveObject;     // after every drag step
    actionOnMoveObjectPosition OnMoveObjectToPosition;
    touchType useTouchBy = touchType::touchTestBy_none;
    TOUCH_OBJECT_RETURN touchObjectReturn = TOUCH_OBJECT_RETURN::all;
    bool isUseMultyTouch = false;
    float defZorder = -10;  // dragged objects come in front of this
    bool isWait = false;    // no input is handled

    void AddWatchObject(SceneObject& watched, const WatchOptions& options = {});
    void AddWatchObject(const WatchTouchableObjects& record);
    // Removes its first record. Neither form ends a drag.
    void RemoveWatchObject(const SceneObject& watched);
    void RemoveAllWatchObject() { list_objects.clear(); }
    // Lets it go where it is, without an event.
    void EndDrag(const SceneObject& dragged);

    const Records& List_objects() const { return list_objects; }
    void SetList_objects(Records records) { list_objects = std::move(records); }
    // Hit by the last press or release.
    const Records& List_touched_objects() const { return list_touched_objects; }
    // Let go by the last release.
    const Records& List_untouched_objects() const { return list_untouched_objects; }
    const Records& List_moving_objects() const { return list_moving_objects; }
    // The first touched record that cannot be dragged; null when there is none.
    Record FirstTapped() const;

    static bool MeshContains(const Rect& bounds, Vec2 point) { return zimblora::MeshContains(bounds, point); }

    void OnFrame() override;

private:
    bool isTouched(const Touch& touch);
    static bool isTouched(Vec2 point, const WatchTouchableObjects& record);
    static Vec2 GetCenterObject(const WatchTouchableObjects& record) { return record.Bounds().center(); }
    void Pick(Vec2 point);
    void Release(const Touch& touch);
    void Cancel(int fingerId);
    void AddMovingObjectToList(const Record& record);
    void RemoveMovingObjectFromList(int fingerId);
    void MoveObjects(const Touch& touch);
    void OnMove(Vec2 point, WatchTouchableObjects& record);

    Records list_objects;
    Records list_touched_objects;
    Records list_untouched_objects;
    Records list_moving_objects;
};

}  // namespace zimblora
