#pragma once

#include <functional>

#include "platform/scene/ref.h"

namespace zimblora {

template <class Signature>
class Callback;

// A call to one subscriber. Setting it replaces the previous one, and it ends with its subscriber.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;

    // `handler` is a method of the subscriber or a lambda.
    template <class Subscriber, class Handler>
    Callback(Subscriber* subscriber, Handler handler) : subscriber_(subscriber) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            call_ = std::bind_front(handler, subscriber);
        } else {
            call_ = std::move(handler);
        }
    }

    explicit operator bool() const { return static_cast<bool>(subscriber_); }

    Result operator()(Args... args) const {
        if (!subscriber_) return Result();
        return std::function(call_)(args...);  // a copy: the handler may replace itself
    }

private:
    Ref<Tracked> subscriber_;
    std::function<Result(Args...)> call_;
};

// item.OnItemDestroy = {this, &Controller::OnItemDestroy};
template <class... Args>
using Event = Callback<void(Args...)>;

}  // namespace zimblora
