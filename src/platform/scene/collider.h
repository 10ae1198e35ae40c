#pragma once

#include <utility>
#include <vector>

#include "platform/scene/scene_object.h"

namespace zimblora {

// A trigger shape that follows its object. Its contacts go to the components of that object.
class Collider final : public Behaviour {
public:
    enum class Shape { box, circle };  // a circle is the one that fits the box's width

    explicit Collider(Rect localArea, Shape kind = Shape::box) : area(localArea), shape(kind) {}

    Rect area;  // in the object's own space
    Shape shape;
    bool enabled = true;

    void OnCreate() override;

    bool IsLive() const { return enabled && object().IsActive(); }
    // In the world; empty unless the collider is live.
    Rect Bounds() const { return IsLive() ? object().ToWorld()(area) : Rect{}; }
};

// Finds the overlaps of colliders on layers that touch each other.
class Contacts {
public:
    // The table belongs to the scene and starts empty.
    void LetTouch(std::string_view layer, std::string_view other) { table_.emplace_back(layer, other); }
    // The live collider under a point that is nearest the camera.
    Collider* Raycast(Vec2 point) const;

    void Step();

private:
    friend class Collider;
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    bool CanTouch(const Collider& a, const Collider& b) const;
    std::vector<Pair> FindOverlaps() const;

    std::vector<std::pair<std::string_view, std::string_view>> table_;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Pair> touching_;
};

}  // namespace zimblora
