#pragma once

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <type_traits>

namespace zimblora {

// Measures in a new process, since the game keeps process-wide state and a peak of memory never falls.
// Gives nothing when `measure` does, or when it crashes.
template <class Measure, class Result = std::invoke_result_t<Measure>>
Result Apart(Measure measure) {
    static_assert(std::is_trivially_copyable_v<Result>);
    void* shared = mmap(nullptr, sizeof(Result), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return std::nullopt;
    Result& slot = *new (shared) Result;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        slot = measure();
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    const Result result = slot;
    munmap(shared, sizeof(Result));
    return result;
}

}  // namespace zimblora
