#pragma once

#include <functional>

#include "platform/scene/scene_object.h"

namespace zimblora {

// Owns the scene's objects and takes their components through create, begin, frame and dispose.
class World {
public:
    SceneObject& Make(std::string name);
    // Runs `build`, then creates what it made, in scene order.
    void Build(const std::function<void()>& build);

    void Begin();
    void Frame();
    void CollectGarbage();
    // Destroys every object that is not kept across scenes.
    void Clear();

    std::vector<SceneObject*> Roots() const;
    // For tools that look at the scene, and for the rare code that must find every T.
    template <class T>
    std::vector<T*> FindActive() const {
        std::vector<T*> all;
        for (Behaviour* component : components_) {
            auto* found = dynamic_cast<T*>(component);
            if (found && component->object().IsActive()) all.push_back(found);
        }
        return all;
    }

private:
    friend class Behaviour;
    friend class SceneObject;

    void Create(Behaviour& component);
    void CreateTree(SceneObject& root);
    void Free(std::vector<Behaviour*> components, std::vector<SceneObject*> objects);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> components_;  // those created, in that order
    std::vector<Ref<Behaviour>> toBegin_;
    int buildDepth_ = 0;
    bool hasGarbage_ = false;
};

}  // namespace zimblora
