#pragma once

#include <functional>

#include "platform/scene/scene_object.h"

namespace zimblora {

// Builds a new object at the top of the scene, and only then gives its components their OnCreate.
void BuildObject(const std::function<void(SceneObject&)>& build);

// A function that builds an object tree on the root that it is given, and returns the root's T.
template <class T>
class Template {
public:
    Template() = default;

    template <class Build>
    requires std::convertible_to<std::invoke_result_t<Build&, SceneObject&>, T&> Template(Build build)
        : build_(std::make_shared<std::function<T&(SceneObject&)>>(std::move(build))) {}

    // A template of a class serves as one of its base.
    template <std::derived_from<T> Derived>
    Template(const Template<Derived>& other)
        : build_(other ? std::make_shared<std::function<T&(SceneObject&)>>(*other.build_) : nullptr) {}

    explicit operator bool() const { return build_ != nullptr; }
    bool operator==(const Template& other) const { return build_ == other.build_; }

    // Builds it on an object of a scene, or of a template, that is itself still being built.
    T& BuildOn(SceneObject& root) const { return (*build_)(root); }

    T& Instantiate() const {
        T* made = nullptr;
        BuildObject([&](SceneObject& root) { made = &(*build_)(root); });
        return *made;
    }

    // Reads something off a copy that never comes to life.
    template <class Read>
    auto Inspect(Read read) const {
        T* made = nullptr;
        BuildObject([&](SceneObject& root) {
            made = &(*build_)(root);
            root.SetActive(false);
            root.Destroy();
        });
        return read(*made);
    }

private:
    template <class Other>
    friend class Template;

    std::shared_ptr<std::function<T&(SceneObject&)>> build_;
};

}  // namespace zimblora
