#pragma once

#include "platform/engine.h"

namespace zimblora {

// The component whose object is nearest the point, the first of equals; null for an empty list.
template <class T>
T* Nearest(const std::vector<Ref<T>>& components, Vec2 point) {
    if (components.empty()) return nullptr;
    return std::ranges::min(components, {},
                            [&](const Ref<T>& each) { return Distance(each->object().Position(), point); })
        .get();
}

}  // namespace zimblora
