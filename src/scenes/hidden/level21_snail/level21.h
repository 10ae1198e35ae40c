#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/scenery/leaves_and_snow.h"

namespace zimblora {

// The snail splashes through puddles. The seeds in them grow into mushrooms.

class Level21_General final : public FallingHidenGeneral {};
class Level21_Leaf final : public FloatingLeaf {};

class Level21_SnailController final : public AnimalsAnimationGeneral {
public:
    void OnBegin() override;
};

class Level21_WaterController final : public FallingHidenController {
public:
    void OnBegin() override;
};

class Level21_Water final : public FallingHidenItem {
public:
    Ref<BoneAnimation> waterBangAnim;  // inactive until the snail arrives

    HEARS(FallingHidenItem, OnColorUpdate)

private:
    void FallObjectDown() override;
    void OnColorUpdate(float alpha) { selfSprite->color = {1, 1, 1, alpha}; }
};

class Level21_Seed final : public FallingHidenObjectStatic {
public:
    static constexpr int kKinds = 6;
    static inline std::vector<int> list_SeedId;  // the kinds that this visit has not shown yet

    Ref<Sprite> spriteMuchroom;  // at scale 0 until it grows

    void OnCreate() override;
    void OnTap() override;
    HEARS(FallingHidenObjectStatic, OnScaleUpdate, OnScaleComplete, OnStartAngleComplete)

private:
    void GenerateSeed();
    void SetTouchebleObject() { AwaitTap(spriteMuchroom->object()); }
    void OnScaleUpdate(float scale) { spriteMuchroom->scale = Vec2(scale); }
    void OnScaleComplete();
    void OnStartAngleComplete();

    bool isMuchroomGrow = false;
};

}  // namespace zimblora
