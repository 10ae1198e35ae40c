/*
 * Owns the objects and leads their components from creation through begin and frame calls to
 * disposal. While a build runs, creation is held back, so OnCreate finds the new tree complete.
 * Destruction only sets flags until the garbage pass, which calls OnDispose on everything dead
 * before it frees any of it.
 */
#include "platform/scene/world.h"

#include "platform/engine.h"

namespace zimblora {

void BuildObject(const std::function<void(SceneObject&)>& build) {
    engine().world.Build([&] { build(NewObject("Copy")); });
}

SceneObject& World::Make(std::string name) {
    return *objects_.emplace_back(new SceneObject(std::move(name)));
}

void World::Build(const std::function<void()>& build) {
    const std::size_t first = objects_.size();
    ++buildDepth_;
    build();
    --buildDepth_;
    // Fixed before OnCreate can make more objects. In a nested build the depth is still above
    // zero, so both loops create nothing and the outermost build covers these objects too.
    const std::size_t end = objects_.size();
    for (std::size_t i = first; i < end; ++i) {
        if (!objects_[i]->Parent()) CreateTree(*objects_[i]);
    }
    // What was hung on an older object is under none of those roots.
    for (std::size_t i = first; i < end; ++i) {
        objects_[i]->ForEachComponent([&](Behaviour& each) { Create(each); });
    }
}

void World::Create(Behaviour& component) {
    // A component on an inactive object stays built, and is offered again when the object becomes
    // active.
    if (buildDepth_ > 0 || component.stage_ != Behaviour::Stage::built || !component.object().IsActive())
        return;
    // Set before OnCreate, so that a call which leads back here does not create it twice.
    component.stage_ = Behaviour::Stage::created;
    components_.push_back(&component);
    toBegin_.emplace_back(component);
    component.OnCreate();
}

void World::CreateTree(SceneObject& root) {
    for (SceneObject* node : root.Tree()) node->ForEachComponent([&](Behaviour& each) { Create(each); });
}

void World::Begin() {
    // The list grows while it is walked.
    for (std::size_t i = 0; i < toBegin_.size(); ++i) {
        Behaviour* component = toBegin_[i].get();
        // Inactive components stay in the queue and begin once their object is active.
        if (!component || !component->object().IsActive() || component->object().isDestroyed_) continue;
        component->stage_ = Behaviour::Stage::begun;
        component->OnBegin();
    }
    std::erase_if(toBegin_, [](const auto& component) {
        return !component || component->stage_ == Behaviour::Stage::begun;
    });
}

void World::Frame() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Behaviour& component = *components_[i];
        // Components created during this walk are reached by it, but wait until Begin has moved
        // them on.
        if (component.stage_ == Behaviour::Stage::begun && component.object().IsActive()) component.OnFrame();
    }
}

void World::CollectGarbage() {
    // OnDispose may destroy more, which the next round takes.
    while (std::exchange(hasGarbage_, false)) {
        std::vector<SceneObject*> deadObjects;
        for (const auto& object : objects_) {
            if (!object->isDestroyed_) continue;
            // Marks the descendants too, so the tests below need only each object's own flag.
            for (SceneObject* node : object->Tree(SceneObject::Include::inactive)) node->isDestroyed_ = true;
        }
        std::vector<Behaviour*> dead;
        for (const auto& object : objects_) {
            if (object->isDestroyed_) deadObjects.push_back(object.get());
            object->ForEachComponent([&](Behaviour& component) {
                if (object->isDestroyed_ || component.isRemoved_) dead.push_back(&component);
            });
        }
        // Runs after the walk over the objects, because OnDispose may add some. A component that
        // never had its OnCreate gets no OnDispose.
        for (Behaviour* component : dead) {
            if (component->stage_ != Behaviour::Stage::built) component->OnDispose();
        }
        Free(std::move(dead), std::move(deadObjects));
    }
}

void World::Free(std::vector<Behaviour*> components, std::vector<SceneObject*> objects) {
    // Sorted for the binary searches below.
    std::ranges::sort(components);
    std::ranges::sort(objects);
    // The raw pointers go first, then the components, and the objects last, since each component
    // is still asked for its object.
    std::erase_if(components_, [&](Behaviour* each) { return std::ranges::binary_search(components, each); });
    for (Behaviour* component : components) {
        std::erase_if(component->object().components_,
                      [&](const auto& each) { return each.get() == component; });
    }
    for (SceneObject* object : objects) {
        // Keeps a surviving parent from holding a pointer to a freed child.
        object->Link(nullptr);
        while (!object->children_.empty()) object->children_.back()->Link(nullptr);
    }
    std::erase_if(objects_,
                  [&](const auto& each) { return std::ranges::binary_search(objects, each.get()); });
}

void World::Clear() {
    for (SceneObject* root : Roots()) {
        // Only a root's own flag is read, so keeping a child does not save it from its root.
        if (!root->isKept_) root->Destroy();
    }
    // Frees at once, without waiting for the end of the frame.
    CollectGarbage();
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_) {
        if (!object->Parent()) roots.push_back(object.get());
    }
    return roots;
}

}  // namespace zimblora
