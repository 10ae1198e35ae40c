#pragma once

#include <string_view>

#include "platform/scene/event.h"
#include "platform/scene/message.h"
#include "platform/scene/routine.h"

namespace zimblora {

class Collider;
class SceneObject;

// A component of a scene object.
class Behaviour : public Tracked {
public:
    SceneObject& object() const { return *object_; }

    virtual void OnCreate() {}
    virtual void OnBegin() {}
    virtual void OnFrame() {}
    virtual void OnDispose() {}
    virtual void OnContactBegin(Collider&) {}
    virtual void OnContactStay(Collider&) {}
    virtual void OnContactEnd(Collider&) {}

    // Calls the method of that name if the class lists it; see HEARS.
    virtual bool Hear(const Message&) { return false; }

    // Calls one of this behaviour's methods by name after `delay` seconds of game time, next frame at the
    // soonest.
    void Invoke(std::string_view method, float delay);
    void CancelInvoke(std::string_view method);
    // Replaces the pending calls of that name by one.
    void Reinvoke(std::string_view method, float delay);

    // Runs the routine up to its first wait at once.
    void StartRoutine(Routine routine);

    // Takes this component off its object at the end of the frame.
    void Remove();

private:
    friend class SceneObject;
    friend class World;
    enum class Stage { built, created, begun };

    SceneObject* object_ = nullptr;
    Stage stage_ = Stage::built;
    bool isRemoved_ = false;
};

}  // namespace zimblora
