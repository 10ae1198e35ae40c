#pragma once

#include <string_view>

#include "platform/scene/ref.h"

namespace zimblora {

// A call of a method by its name, with a number or an object for the methods that take one.
struct Message {
    std::string_view name;
    float value = 0;
    Ref<Tracked> argument;

    // Prefers the form without a parameter. A method whose object is gone is not called.
    template <class Method>
    bool Deliver(Method method) const {
        if constexpr (std::invocable<Method>) {
            method();
        } else if constexpr (std::invocable<Method, float>) {
            method(value);
        } else if (argument) {
            method(Argument{*argument});
        }
        return true;
    }

private:
    struct Argument {
        Tracked& object;
        template <std::derived_from<Tracked> T>
        operator T&() const {
            return dynamic_cast<T&>(object);
        }
    };
};

}  // namespace zimblora

// Lists the methods that a class adds to those called by name: HEARS(BaseClass, OnMoveComplete, Hide).
#define HEARS(Base, ...)                                     \
    bool Hear(const ::zimblora::Message& message) override { \
        HEARS_SCAN(HEARS_SCAN(HEARS_EACH(__VA_ARGS__)))      \
        return Base::Hear(message);                          \
    }

#define HEARS_ONE(Method)        \
    if (message.name == #Method) \
        return message.Deliver(  \
            [this](auto... a) -> decltype(void(this->Method(a...))) { this->Method(a...); });
#define HEARS_EACH(Method, ...) HEARS_ONE(Method) __VA_OPT__(HEARS_AGAIN HEARS_PARENS(__VA_ARGS__))
#define HEARS_AGAIN() HEARS_EACH
#define HEARS_PARENS ()
#define HEARS_SCAN(...) HEARS_PASS(HEARS_PASS(HEARS_PASS(HEARS_PASS(HEARS_PASS(HEARS_PASS(__VA_ARGS__))))))
#define HEARS_PASS(...) __VA_ARGS__
