#pragma once

#include "platform/engine.h"

namespace zimblora {

// Crosses the view from one side to the other, waits, and crosses again.
class HorisontalFlyingAnimals : public Behaviour {
public:
    Ref<Sprite> selfSprite;  // may be empty
    Vec2 speed{100, 200};    // units a second
    Vec2 delay{3, 7};        // seconds before each crossing
    float angleError = 40;   // degrees from the object's x axis to the way its picture points

    virtual void OnMoveComplete() { StartMove(); }
    virtual void StartMove();

    void OnBegin() override;
    void OnFrame() override;
    HEARS(Behaviour, OnMoveComplete)

protected:
    Vec2 selfSize{};

private:
    Vec2 prevPosition{};
};

// Takes another body for each crossing. Bodies are drawn head up.
class SmallButterfly : public HorisontalFlyingAnimals {
public:
    std::vector<Template<BoneAnimation>> prefab_Buterfly;

    void OnMoveComplete() override;
    void StartMove() override;
    virtual void CreateBody();

protected:
    Ref<BoneAnimation> curBanim;

private:
    int curB = -1;
};

class SmallDragonfly final : public SmallButterfly {
public:
    static constexpr Vec2 kScale{0.3f, 0.35f};

    void StartMove() override;

private:
    void SetDragonflyColor();
};

// Wanders about the view, at one of a few sizes.
class SmallFlyingAnimals final : public Behaviour {
public:
    Ref<Sprite> selfSprite;
    Vec2 speedRandge{200, 250};  // units a second
    std::vector<float> scaleGrid{0.2f, 0.35f, 0.4f, 0.5f};

    void OnCreate() override;
};

}  // namespace zimblora
