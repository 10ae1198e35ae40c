/*
 * Passes a behaviour's delayed calls and routines to the engine's schedule, and marks removed
 * behaviours.
 */
#include "platform/scene/behaviour.h"

#include <cstdlib>

#include "platform/engine.h"

namespace zimblora {

void DieOnEmptyRef() {
    log::Error("An empty handle was used");
    std::abort();
}

void Behaviour::Invoke(std::string_view method, float delay) { engine().schedule.Add(*this, method, delay); }

void Behaviour::CancelInvoke(std::string_view method) { engine().schedule.Cancel(*this, method); }

void Behaviour::Reinvoke(std::string_view method, float delay) {
    // Cancelling has to come first, or it could take the new call with it.
    CancelInvoke(method);
    Invoke(method, delay);
}

void Behaviour::StartRoutine(Routine routine) { engine().schedule.Start(*this, std::move(routine)); }

void Behaviour::Remove() {
    // Only marks the behaviour and tells the world; nothing is destroyed during this call.
    isRemoved_ = true;
    engine().world.hasGarbage_ = true;
}

}  // namespace zimblora
