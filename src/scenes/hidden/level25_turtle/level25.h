#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/hidden/hidden_figure.h"

namespace zimblora {

// On the beach, the turtle looks under sea stars and finds things to play with.

class Level25_General final : public FallingHidenGeneral {};
class Level25_TurtleController final : public AnimalsAnimationGeneral {};
class Level25_StarController final : public FallingHidenController {};

class Level25_SeaStar final : public FallingHidenItem {
    void GenerateRnd() override;
};

// Bounces off to one side.
class Level25_Ball final : public HiddenFigure {
public:
    void OnTap() override;
    HEARS(HiddenFigure, Loop)

private:
    void Loop() { selfAnim->Play("Loop"); }
};

class Level25_Crab final : public HiddenCrab {
    void GenerateRndItem() override;
};

// Takes a few steps by itself, and is gone.
class Level25_Slipper final : public HiddenFigure {
public:
    void OnTap() override;

private:
    void GenerateRndItem() override { TurnAnyWay(); }
};

// A ship's wheel, which spins a little on every tap.
class Level25_Whell final : public FallingHidenObjectStatic {
public:
    void OnTap() override;
};

class Level25_Coconut final : public FallingHidenObjectStatic {
public:
    void OnTap() override;
};

// The surf, which now and then runs up the sand and back.
class Level25_Sea final : public Behaviour {
public:
    void OnBegin() override;
    HEARS(Behaviour, SwimDelay, Swim, MoveBack)

private:
    void SwimDelay();
    void Swim() { MoveStart(); }
    void MoveStart();
    void MoveBack() { DriftTo(startPos, "SwimDelay"); }
    void DriftTo(Vec2 place, const char* onComplete);

    Vec2 startPos{};
};

}  // namespace zimblora
