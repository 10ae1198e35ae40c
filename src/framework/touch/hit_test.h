#pragma once

#include "platform/engine.h"

namespace zimblora {

enum class touchType {
    touchTestBy_none,
    touchTestBy_collider,
    touchTestBy_mesh,
    touchTestBy_skinnedmesh,
    touchTestBy_objectSizeGetter
};

// About 2 cm on a tablet. However small a thing is drawn, a clumsy finger has this much to hit.
inline constexpr float kSmallestTouchArea = 110;

// The rectangle of an object that is made of a bone animation or of several sprites.
class objectSizeGetter final : public Behaviour {
public:
    Ref<BoneAnimation> selfAnim;
    std::vector<Ref<Sprite>> spritesArray;  // used when there is no bone animation
    bool isUpdateCalculation = true;        // false: the first answer stands

    Rect ObjectRect();
    // From the object to the centre of its sprites.
    Vec2 Offset();
    void ReInit();

private:
    void Calculate();

    Vec2 size{};
    Vec2 center{};
    Rect objectRect;
    Vec2 offset{};
    bool isInit = false;
};

// What the object offers to that kind of test, in the world; empty when it has nothing or is inactive.
Rect TouchBounds(const SceneObject& object, touchType kind);

// The bounds, grown to kSmallestTouchArea, hold the point.
bool MeshContains(const Rect& bounds, Vec2 point);

}  // namespace zimblora
