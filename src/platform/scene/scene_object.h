#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/behaviour.h"

namespace zimblora {

// A node of the scene: a transform, children and components. The world owns it.
class SceneObject final : public Tracked {
public:
    std::string name;
    std::string_view layer;  // a constant; decides what its collider touches

    // In the world. A smaller z is nearer the camera; a turn is about z, in degrees, read back in [0, 360).
    Vec3 Position() const;
    float X() const { return Position().x; }
    float Y() const { return Position().y; }
    float Z() const;
    float Angle() const;
    Vec3 WorldScale() const;
    Affine ToWorld() const { return parent_ ? parent_->ToWorld() * toParent_ : toParent_; }
    void SetPosition(Vec3 position);
    void SetXY(Vec2 position) { SetPosition({position, Z()}); }
    void SetX(float x) { SetXY({x, Y()}); }
    void SetY(float y) { SetXY({X(), y}); }
    void SetZ(float z);
    void SetAngle(float degrees);

    // Relative to the parent. A negative scale mirrors; depth is never scaled.
    Vec3 LocalPosition() const { return position_; }
    float LocalAngle() const { return angle_; }
    Vec3 Scale() const { return scale_; }
    const Affine& ToParent() const { return toParent_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalAngle(float degrees);
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }
    void SetScaleX(float x) { SetScale({x, scale_.y, scale_.z}); }
    void SetScaleY(float y) { SetScale({scale_.x, y, scale_.z}); }
    void Mirror() { SetScaleX(-scale_.x); }

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    // Keeps the placement in the world; null detaches.
    void SetParent(SceneObject* parent);
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    SceneObject* FindChild(std::string_view childName) const;
    // This object and its descendants, parents before children.
    enum class Include { active, inactive };
    std::vector<SceneObject*> Tree(Include include = Include::active);

    bool IsActiveSelf() const { return isActiveSelf_; }
    bool IsActive() const { return isActive_; }  // itself and all its parents
    void SetActive(bool isActive);

    // Both take the children along. Destruction waits for the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return isDestroyed_ || (parent_ && parent_->IsDestroyed()); }
    void KeepAcrossScenes() { isKept_ = true; }

    template <std::derived_from<Behaviour> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInTree(Include include = Include::active) {
        std::vector<T*> all;
        for (SceneObject* node : Tree(include)) {
            for (const auto& component : node->components_) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        }
        return all;
    }
    template <class T>
    T* GetInTree() {
        const auto all = GetAllInTree<T>();
        return all.empty() ? nullptr : all.front();
    }

    // Calls `visit` on the components that the object has now.
    template <class Visit>
    void ForEachComponent(Visit visit) {
        for (std::size_t i = 0, count = components_.size(); i < count; ++i) visit(*components_[i]);
    }
    // Goes to every component that hears the name; an empty name calls nothing.
    void Send(const Message& message);

private:
    friend class World;
    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

    Behaviour& Attach(std::unique_ptr<Behaviour> component);
    void Link(SceneObject* parent);
    void RefreshActive();
    float Handedness() const;

    Vec3 position_{};
    float angle_ = 0;
    Vec3 scale_{1};
    Affine toParent_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    bool isActiveSelf_ = true;
    bool isActive_ = true;
    bool isDestroyed_ = false;
    bool isKept_ = false;
};

// A new object at the top of the scene.
SceneObject& NewObject(std::string name, Vec3 position = {});

}  // namespace zimblora
