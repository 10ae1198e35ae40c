#pragma once

#include "framework/util/food_types.h"
#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"

namespace zimblora {

// The pig splashes through the mud and digs up vegetables. It eats them all but the garlic.

class Level23_General final : public FallingHidenGeneral {};
class Level23_PigController final : public AnimalsAnimationGeneral {};
class Level23_DirtyController final : public FallingHidenController {};

// A splash of mud: it spreads, stays a while and dries up.
class Level23_DirtySpot final : public Behaviour {
public:
    Ref<Sprite> selfSprite;

    void ShowSpot(Vec3 pos, float time);

    void OnBegin() override;
    HEARS(Behaviour, OnScaleUpdate, OnScaleComplete, OnColorUpdate, OnColorComplete)

private:
    void OnScaleUpdate(float scale) { selfSprite->scale = Vec2(scale); }
    void OnScaleComplete();
    void OnColorUpdate(float alpha) { selfSprite->color = {1, 1, 1, alpha}; }
    void OnColorComplete() { object().Destroy(); }
};

// A patch of mud, which splashes and fades instead of falling.
class Level23_Dirty final : public FallingHidenItem {
public:
    Template<Level23_DirtySpot> prefab_DirtySpot;

    HEARS(FallingHidenItem, OnFadeUpdate)

private:
    void GenerateRnd() override;
    void FallObjectDown() override;
    void GenerateDirtySpot(float time);
    void OnFadeUpdate(float alpha) { selfSprite->color = {1, 1, 1, alpha}; }
};

class Level23_Vegitables final : public FallingHidenObjectStatic {
public:
    void OnTap() override;

private:
    void GenerateRndItem() override;

    FOOD_TYPE curType = FOOD_TYPE::NONE;
};

}  // namespace zimblora
