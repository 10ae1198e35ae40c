#pragma once

#include "mechanics/hidden/falling_hiden_object.h"

namespace zimblora {

// Bursts, once.
class Level10_Barrel final : public FallingHidenObjectStatic {
public:
    Ref<BoneAnimation> selfAnim;  // inactive until the tap

    void OnTap() override;
    HEARS(FallingHidenObjectStatic, HideBarrel, OnBangComplete)

private:
    void HideBarrel() { selfSprite->enabled = false; }
    void OnBangComplete() { object().Destroy(); }
};

// A music box. It opens on the first tap, and rings again on later ones.
class Level10_Box final : public FallingHidenObjectStatic {
public:
    Ref<BoneAnimation> selfAnim;  // inactive until it opens

    void OnTap() override;

private:
    void Open();
};

// Swings on every tap.
class Level10_Flag final : public FallingHidenObjectStatic {
public:
    void OnTap() override;
    HEARS(FallingHidenObjectStatic, OnStartAngleComplete)

private:
    void OnStartAngleComplete();
};

}  // namespace zimblora
