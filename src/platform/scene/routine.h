#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace zimblora {

// `co_await NextFrame{};` pauses a routine until the next frame.
using NextFrame = std::suspend_always;

// A method that waits across frames. Behaviour::StartRoutine runs it; it ends with its behaviour.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool done() const { return handle_.done(); }
    void Resume() const { handle_.resume(); }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace zimblora
