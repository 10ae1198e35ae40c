#pragma once

#include "mechanics/motion/particles.h"

namespace zimblora {

// Turns slowly as it falls.
class SmallLeaf final : public ParticlesItem {
public:
    int rndLeaf = 6;  // the pictures are "leaf_1" to this
    Vec2 scaleRange{0.1f, 0.2f};

    void StartMove() override;
};

class WinterSnowflake final : public ParticlesItem {
public:
    void StartMove() override;
};

// Drifts about the place where it was put.
class FloatingLeaf : public Behaviour {
public:
    void OnBegin() override;
    HEARS(Behaviour, GenerateMove)

private:
    void GenerateMove();

    Vec2 startPos{};
};

}  // namespace zimblora
