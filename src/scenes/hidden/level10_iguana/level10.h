#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"

namespace zimblora {

// By the waterfall, the iguana follows a path of stepping stones. Three of them are targets, with a find
// under each.

class Level10_General final : public FallingHidenGeneral {
public:
    Prefab GetRndHidenObjectByType(HIDEN_TYPE type) override;
};

class Level10_IguanaController final : public AnimalsAnimationGeneral {};

class Level10_PathController final : public FallingHidenController {
public:
    void StartFall() override;

private:
    void ObjectAllocation() override;
    // The places in the list of a fresh draw of stones, in order.
    std::vector<int> DrawTargets();
    void FallOneItem(FallingItems& stone, float speed, float delay) override;
};

// A stepping stone. It fades in and out where it lies.
class Level10_Path final : public FallingHidenItem {
public:
    void SetImg();
    void GenerateRnd() override { OnColorUpdate(0); }
    void StartFall(float speed, float delay) override;

    HEARS(FallingHidenItem, OnColorUpdate)

private:
    void FallObjectDown() override { ChangeColor(1, 0, 0, "", "OnFallDownObjectComplete"); }
    void ChangeColor(float from, float to, float delay, const char* onStart, const char* onComplete);
    void OnColorUpdate(float alpha) { selfSprite->color = {1, 1, 1, alpha}; }
};

}  // namespace zimblora
