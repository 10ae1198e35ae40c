#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/motion/move_item_by_screen.h"

namespace zimblora {

// Under the gum leaves the koala finds stones, and each stone has a gem inside.

class Level12_General final : public FallingHidenGeneral {
    void OnHidenObjectShowComplete(FallingHidenObject& found) override { found.AwaitTap(); }
};

class Level12_KoalaController final : public AnimalsAnimationGeneral {};
class Level12_LeafController final : public FallingHidenController {};

class Level12_Leaf final : public FallingHidenItem {
    void OnItemFallDownSoundEffect() override { Audio().PlaySoundEffect(SOUND_TYPE::LEAFS); }
};

// The first tap cracks it open; every later one makes the gem jump.
class Level12_Stone final : public FallingHidenObjectStatic {
public:
    Ref<BoneAnimation> bangAnim;

    void OnTap() override { script_MoveItemByScreen ? GemTap() : Bang(); }

    void OnBegin() override;
    HEARS(FallingHidenObjectStatic, OnAnimationComplete)

private:
    void GenerateRndItem() override;
    void Bang();
    void GemTap();
    void OnAnimationComplete() { AwaitTap(); }

    int stoneId = 1;
    Ref<MoveItemByScreen> script_MoveItemByScreen;  // empty while the stone is whole
};

}  // namespace zimblora
