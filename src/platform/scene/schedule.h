#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace zimblora {

// The behaviours' delayed calls and routines.
class Schedule {
public:
    void Add(Behaviour& owner, std::string_view method, float delay);
    void Cancel(const Behaviour& owner, std::string_view method);
    void Start(Behaviour& owner, Routine routine);

    void CallDue();
    void ResumeRoutines();

private:
    struct Call {
        Ref<Behaviour> owner;
        std::string method;
        double time;
        std::int64_t frame;  // in which it was made
    };
    struct Waiting {
        Ref<Behaviour> owner;
        Routine routine;
        std::int64_t frame;
    };

    std::vector<Call> calls_;  // by time, equal times in the order of making
    std::list<Waiting> routines_;
};

}  // namespace zimblora
