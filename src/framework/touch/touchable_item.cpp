/*
 * Turns the first touch of a frame into press and release calls for one object. OnFrame acts on
 * the began and ended phases alone, asks isTouched whether the point hits, then calls the event if
 * it is set, or else the virtual handler. Positions are kept in screen pixels and converted to
 * world units for the test.
 */
#include "framework/touch/touchable_item.h"

namespace zimblora {

Rect touchableItem::CalculateBoxColliderRect(const Collider* collider) {
    return collider ? Rect{collider->area.min + Vec2(collider->object().Position()), collider->area.size}
                    : Rect{};
}

void touchableItem::OnFrame() {
    const auto& touches = engine().input.Touches();
    if (touches.empty()) return;
    const Touch& touch = touches.front();

    if (touch.phase == Touch::Phase::began) {
        if (!isTouched(touch.position))
            return OnTouchDownOutside ? OnTouchDownOutside(object()) : touchDownOutside();
        // Stored before the call, so a handler can already read TouchPosition.
        touchPosition = touch.position;
        OnTouchDown ? OnTouchDown(object()) : touchDown();
    } else if (touch.phase == Touch::Phase::ended) {
        unTouchPosition = touch.position;
        if (!isTouched(touch.position))
            return OnTouchUpOutside ? OnTouchUpOutside(object()) : touchUpOutside();
        OnTouchUp ? OnTouchUp(object()) : touchUp();
    }
}

bool touchableItem::isTouched(Vec2 screenPoint) const {
    const Vec2 point = engine().camera.ScreenToWorld(screenPoint);
    if (useTouchBy == touchType::touchTestBy_collider) {
        // Behind a pop-up nothing may stand in the way of its buttons.
        if (engine().clock.timeScale == 0) return TouchBounds(object(), useTouchBy).Contains(point);
        // A hit on another object's collider counts as a miss for this one.
        const Collider* hit = engine().contacts.Raycast(point);
        return hit && &hit->object() == &object();
    }
    // The first node in the tree with non-empty bounds decides alone; later nodes are not tried
    // even if the point misses it.
    for (const SceneObject* node : object().Tree()) {
        if (const Rect bounds = TouchBounds(*node, useTouchBy); !bounds.empty())
            return MeshContains(bounds, point);
    }
    return false;
}

}  // namespace zimblora
