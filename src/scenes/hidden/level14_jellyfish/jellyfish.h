#pragma once

#include <array>

#include "mechanics/animals/animals_animation_general.h"

namespace zimblora {

// Swings one tentacle about its rest angle: lazily, or fast and wider while the jellyfish is dragged.
class Level14_JellyfishTentacles final : public Behaviour {
public:
    void MoveFast();
    void MoveNormal(float delay) { Reinvoke("MoveNormal", delay); }

    void OnBegin() override;
    HEARS(Behaviour, RotationComplete, MoveNormal, ValueUpdate)

private:
    void Rotation();
    void RotationComplete();
    void MoveNormal();
    void ValueUpdate(float value) { speedKoef = value; }

    Vec2 angleRotation{3, 8};  // degrees to each side
    Vec2 speedRange{0.5f, 1};  // degrees a second
    float tentaclesStartAngle = 0;
    std::array<float, 2> curAngleSpace{};  // the swing's two ends, from the rest angle
    int curDirection = 0;                  // the end that it swings to
    float curSpeed = 0;
    bool isMoveFast = false;
    float speedKoef = 1;
    float angleKoef = 1;
};

// It has no walk: it swims with its tentacles, and its steps go by the clock.
class Level14_JellyfishController final : public AnimalsAnimationGeneral {
public:
    float stepTimeInterval = 0.5f;  // seconds of dragging

    bool Move() override;

    void OnCreate() override;
    HEARS(AnimalsAnimationGeneral, StopMove)

private:
    using AnimalsAnimationGeneral::GenerateStep;
    void GenerateStep();
    void StopMove() { stepTime = stepTimeInterval / 2; }

    std::array<Ref<Level14_JellyfishTentacles>, 6> tentaclesArr;
    float stepTime = 0;  // until the next step
    bool isLeftStep = true;
};

}  // namespace zimblora
