#pragma once

#include "mechanics/hidden/falling_hiden_object.h"

namespace zimblora {

// A find that plays clips of its own without being a character: a ball, a rake, a crab.
class HiddenFigure : public FallingHidenObjectDinamic {
public:
    Ref<BoneAnimation> selfAnim;

    void OnBegin() override;

protected:
    void TurnAnyWay() { object().SetAngle(random::Float(0, 360)); }
};

// It is found turned any way, and walks off that way when it is tapped.
class HiddenCrab : public HiddenFigure {
public:
    void OnTap() override;

protected:
    void GenerateRndItem() override { TurnAnyWay(); }
};

}  // namespace zimblora
