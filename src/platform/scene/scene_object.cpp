/*
 * Keeps the transforms, links and active flags of the object tree. Placement is stored relative to
 * the parent and world values are worked out by climbing the parents on each read, so moving a
 * parent needs no update below it. World setters convert back to local values. Activity, by
 * contrast, is cached in each object and has to be refreshed down the tree when a flag or a parent
 * changes.
 */
#include "platform/scene/scene_object.h"

#include "platform/engine.h"

namespace zimblora {
namespace {

float Wrapped(float degrees) {
    const float angle = degrees - 360 * std::floor(degrees / 360);
    // -90 becomes 270. A tiny negative angle can round to exactly 360, which is turned into 0 to
    // keep the range half open.
    return angle < 360 ? angle : 0;
}

}  // namespace

SceneObject& NewObject(std::string name, Vec3 position) {
    SceneObject& object = engine().world.Make(std::move(name));
    object.SetLocalPosition(position);
    return object;
}

Vec3 SceneObject::Position() const {
    Vec3 position = position_;
    for (const SceneObject* up = parent_; up; up = up->parent_) {
        position = {up->toParent_(Vec2(position)), position.z + up->position_.z};
    }
    return position;
}

float SceneObject::Z() const { return position_.z + (parent_ ? parent_->Z() : 0); }

// Under a mirrored parent a turn goes the other way round.
float SceneObject::Handedness() const {
    const Vec3 scale = WorldScale();
    // Mirroring both axes is a half turn and no reflection, so the two signs cancel.
    return Sign(scale.x * scale.y);
}

float SceneObject::Angle() const {
    // A local 30 under a mirrored parent at 90 reads 90 - 30 = 60.
    return parent_ ? Wrapped(parent_->Angle() + parent_->Handedness() * angle_) : angle_;
}

Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? Vec3(parent_->ToWorld().Undo(position), position.z - parent_->Z()) : position);
}

// Shifts by the missing difference: local 2 under a parent at 5 reads 7, so asking for 4 adds -3.
void SceneObject::SetZ(float z) { position_.z += z - Z(); }

void SceneObject::SetAngle(float degrees) {
    SetLocalAngle(parent_ ? (degrees - parent_->Angle()) * parent_->Handedness() : degrees);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    position_ = position;
    toParent_.m[2] = position;
}

void SceneObject::SetLocalAngle(float degrees) {
    angle_ = Wrapped(degrees);
    toParent_ = Affine::Of(position_, angle_, scale_);
}

void SceneObject::SetScale(Vec3 scale) {
    scale_ = scale;
    toParent_ = Affine::Of(position_, angle_, scale_);
}

void SceneObject::SetParent(SceneObject* parent) {
    // The world values must be read before Link, since they depend on the old parent.
    const Vec3 position = Position();
    const float angle = Angle();
    Vec3 scale = WorldScale();
    Link(parent);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // World scale 2 under a parent of scale 4 becomes 0.5. An axis that the parent flattens to
        // zero cannot be divided out and keeps its world value.
        if (parentScale[axis] != 0) scale[axis] /= parentScale[axis];
    }
    SetScale(scale);
    SetPosition(position);
    SetAngle(angle);
    RefreshActive();
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
    SceneObject& child = NewObject(std::move(childName), localPosition);
    child.Link(this);
    // Taken over before any component is added, so that under an inactive parent OnCreate waits.
    child.isActive_ = isActive_;
    return child;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children_, childName, &SceneObject::name);
    return found == children_.end() ? nullptr : *found;
}

std::vector<SceneObject*> SceneObject::Tree(Include include) {
    std::vector<SceneObject*> tree;
    std::vector<SceneObject*> open{this};
    while (!open.empty()) {
        SceneObject* node = open.back();
        open.pop_back();
        // Skipping a node drops its whole branch, as its children are never pushed. The starting
        // object is listed even when inactive.
        if (node != this && !node->isActiveSelf_ && include == Include::active) continue;
        tree.push_back(node);
        // Pushed in reverse, so the first child is popped first.
        open.insert(open.end(), node->children_.rbegin(), node->children_.rend());
    }
    return tree;
}

void SceneObject::SetActive(bool isActive) {
    isActiveSelf_ = isActive;
    RefreshActive();
}

void SceneObject::Destroy() {
    isDestroyed_ = true;
    engine().world.hasGarbage_ = true;
}

void SceneObject::Send(const Message& message) {
    if (message.name.empty()) return;
    bool isHeard = false;
    // `|=` does not short-circuit: later components are asked even after one has heard.
    ForEachComponent([&](Behaviour& component) { isHeard |= component.Hear(message); });
    if (!isHeard) log::Warning("Nothing on " + name + " hears " + std::string(message.name));
}

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> component) {
    Behaviour& added = *components_.emplace_back(std::move(component));
    // Must precede Create, which asks the object whether it is active.
    added.object_ = this;
    engine().world.Create(added);
    return added;
}

void SceneObject::Link(SceneObject* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
}

void SceneObject::RefreshActive() {
    if (isActive_ == (isActiveSelf_ && (!parent_ || parent_->isActive_))) return;
    // Parents come first in the tree, so each node reads a parent flag that is already fresh.
    for (SceneObject* node : Tree(Include::inactive)) {
        node->isActive_ = node->isActiveSelf_ && (!node->parent_ || node->parent_->isActive_);
    }
    // Components added while the object was inactive get their OnCreate now; Create passes over
    // the others.
    if (isActive_) engine().world.CreateTree(*this);
}

}  // namespace zimblora
