#pragma once

#include "framework/touch/hit_test.h"

namespace zimblora {

// An object that the level wants to hear about when it is touched.
struct WatchTouchableObjects {
    Ref<SceneObject> selfObj;
    touchType selfTouchType = touchType::touchTestBy_none;
    Ref<Behaviour> selfComponent;
    bool isMoving = false;      // it may be dragged
    Vec2 pointTouchDown{};      // on the screen: the last press or release that hit it
    Vec3 pointStartPosition{};  // where it stood when it was picked up
    Vec2 pointPrevPosition{};   // where the finger last was, in the world
    int touchFingerId = 0;

    // Where it is now, at the depth from before the drag.
    Vec3 PointTouchUp() const { return {Vec2(selfObj->Position()), pointStartPosition.z}; }
    // Empty once the object is gone or inactive.
    Rect Bounds() const { return selfObj ? TouchBounds(*selfObj, selfTouchType) : Rect{}; }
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
    // Which of several records under the finger are touched.
    enum class TOUCH_OBJECT_RETURN { all, z_order_front, distance_min };

    Event<> OnTouchDown;      // a press hit a record
    Event<> OnTouchUp;        // a release hit a record, or a drag was cut short
    Event<> OnReleaseBeside;  // a release hit nothing, but ended a drag
    Event<> OnMoveObject;     // after every drag step
    Callback<Vec3(Vec3)> OnMoveObjectToPosition;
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
    // Hit by the last press or release.
    const Records& List_touched_objects() const { return list_touched_objects; }
    // Let go by the last release.
    const Records& List_untouched_objects() const { return list_untouched_objects; }
    const Records& List_moving_objects() const { return list_moving_objects; }
    // The first touched record that cannot be dragged; null when there is none.
    Record FirstTapped() const;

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
