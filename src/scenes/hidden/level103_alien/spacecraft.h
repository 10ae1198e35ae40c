#pragma once

#include "framework/touch/hit_test.h"
#include "framework/util/object_pool.h"
#include "mechanics/motion/side_position_generation.h"

namespace zimblora {

class Level103_Microbe;

inline int AnySide() { return random::Int(0, SidePositionGeneration::kSides); }

// Somewhere just beyond the side of the view that has that number.
Vec3 SidePoint(int side, Vec2 size, float depth);

// The flying saucer: it hovers over a microbe, draws it up and flies away with it.
class Level103_Ufo final : public ObjectPoolItem {
public:
    Ref<objectSizeGetter> script_objectSizeGetter;

    Vec2 Size() const { return script_objectSizeGetter->ObjectRect().size; }
    void MoveToAlien(Vec3 start, Level103_Microbe& microbe);

    void OnBegin() override;
    HEARS(ObjectPoolItem, OnMoveToAlienComplete, MoveAway, OnMoveAwayComplete)

private:
    void Move(float delay, Vec2 position, const char* onComplete);
    void OnMoveToAlienComplete();
    void MoveAway();
    void OnMoveAwayComplete();

    Vec3 beginPos{};
    Ref<Level103_Microbe> script_Microbe;
};

// Crosses the view again and again.
class Level103_Rocket final : public Behaviour {
public:
    static constexpr float MIN_DIST = 1000;

    Ref<Sprite> selfSprite;

    // Waits a little, then crosses from start to end nose first.
    void Fly(Vec3 start, Vec3 end);

    void OnBegin() override { RocketStart(); }
    HEARS(Behaviour, RocketStart)

private:
    void RocketStart();
    Vec3 GenerateStartPoint(int side) const { return SidePoint(side, selfSprite->Size(), object().Z()); }
    Vec3 GenerateEndPoint(Vec3 start, int startSide) const;
};

}  // namespace zimblora
