#pragma once

#include "platform/engine.h"

namespace zimblora {

// Wanders through the view on one random curve after another, until the object's tweens are stopped.
class MoveRandomTraectory final : public Behaviour {
public:
    using actionMoveRandomTraectory = Event<>;

    actionMoveRandomTraectory OnMoveRandomTraectoryUpdate;  // on every step
    float speed = 200;                                      // units a second
    bool isRotate = true;                                   // faces its way
    float angleError = 40;  // degrees from the object's x axis to the way its picture points

    TweenPath& TraectoryPath();
    void StartMove();

    void OnCreate() override { prevPosition = object().Position(); }
    void OnFrame() override;
    HEARS(Behaviour, GenerateMovingPath, OnMoveUpdate)

private:
    void GenerateMovingPath();
    Vec3 GeneratePointA(Vec3 pointB, float distance) const;
    Vec3 GeneratePointB() const { return object().Position(); }
    Vec3 GeneratePointC(Vec2 pointA, Vec2 pointB) const;
    Vec3 GetRndPointInScene() const;
    void MoveByPath();
    void OnMoveUpdate() { OnMoveRandomTraectoryUpdate(); }

    Ref<TweenPath> traectoryPath;
    Vec2 prevPosition{};
};

}  // namespace zimblora
