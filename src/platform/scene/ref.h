#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace zimblora {

// Something that a Ref can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

[[noreturn]] void DieOnEmptyRef();

// A handle that reads as empty once its object is gone. Whatever outlives a call is one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
        if (target) life_ = static_cast<const Tracked*>(target)->life_;
    }
    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }
    T& operator*() const {
        if (life_.expired()) DieOnEmptyRef();
        return *target_;
    }
    T* operator->() const { return &**this; }
    bool Is(const Tracked& other) const { return get() == &other; }

    // The same object as a U; null when it is gone or is no U.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(get());
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace zimblora
