#pragma once

#include "framework/touch/hit_test.h"

namespace zimblora {

// Tests its own object against the first finger, every frame. An event that is set replaces its virtual
// handler.
class touchableItem : public Behaviour {
public:
    using actionTouches = Event<SceneObject&>;

    actionTouches OnTouchUp;
    actionTouches OnTouchUpOutside;
    actionTouches OnTouchDown;
    actionTouches OnTouchDownOutside;
    touchType useTouchBy = touchType::touchTestBy_none;

    // In screen pixels: the last press on the object, and the last release anywhere.
    Vec2 TouchPosition() const { return touchPosition; }
    Vec2 UnTouchPosition() const { return unTouchPosition; }

    static bool MeshContains(const Rect& bounds, Vec2 point) { return zimblora::MeshContains(bounds, point); }
    // Unturned and unscaled.
    static Rect CalculateBoxColliderRect(const Collider* collider);

    void OnFrame() override;

protected:
    virtual void touchUp() {}
    virtual void touchDown() {}
    virtual void touchUpOutside() {}
    virtual void touchDownOutside() {}

private:
    bool isTouched(Vec2 screenPoint) const;

    Vec2 touchPosition{};
    Vec2 unTouchPosition{};
};

}  // namespace zimblora
