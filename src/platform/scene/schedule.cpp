/*
 * Runs behaviours' named calls and routines on later frames. Calls are kept sorted by due time, so
 * only the front needs checking, while waiting routines are resumed once per pass until they
 * finish. An entry whose owner is gone is dropped without running.
 */
#include "platform/scene/schedule.h"

#include "platform/engine.h"

namespace zimblora {

void Schedule::Add(Behaviour& owner, std::string_view method, float delay) {
    const Clock& clock = engine().clock;
    const double time = clock.time + std::max(delay, 0.f);
    calls_.insert(std::ranges::upper_bound(calls_, time, {}, &Call::time),
                  {owner, std::string(method), time, clock.frame});
}

void Schedule::Cancel(const Behaviour& owner, std::string_view method) {
    std::erase_if(calls_, [&](const Call& call) { return call.owner.Is(owner) && call.method == method; });
}

void Schedule::Start(Behaviour& owner, Routine routine) {
    routine.Resume();
    // A routine that finishes without waiting is never stored.
    if (!routine.done()) routines_.push_back({owner, std::move(routine), engine().clock.frame});
}

void Schedule::CallDue() {
    const Clock& clock = engine().clock;
    // One at a time, since a call may add or cancel others.
    while (!calls_.empty() && calls_.front().time <= clock.time && calls_.front().frame < clock.frame) {
        // Taken out before Hear, which may insert into the list.
        const Call call = std::move(calls_.front());
        calls_.erase(calls_.begin());
        if (call.owner && !call.owner->Hear({.name = call.method})) {
            log::Warning("Nothing on " + call.owner->object().name + " hears " + call.method);
        }
    }
}

void Schedule::ResumeRoutines() {
    for (Waiting& waiting : routines_) {
        // A routine started during this walk is appended and reached by it; its frame number holds
        // it back until the next frame.
        if (waiting.owner && waiting.frame < engine().clock.frame) waiting.routine.Resume();
    }
    routines_.remove_if([](const Waiting& waiting) { return !waiting.owner || waiting.routine.done(); });
}

}  // namespace zimblora
