#pragma once

#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/hidden/sides_in_turn_controller.h"
#include "scenes/hidden/level103_alien/spacecraft.h"

namespace zimblora {

// In space, the alien knocks asteroids away, and flying saucers fetch the microbes that it finds.

class Level103_General final : public FallingHidenGeneral {
public:
    Template<Level103_Ufo> prefab_Ufo;

private:
    void OnObjectTouch(WatchTouchableObjects& record) override;
    ObjectPoolController& Script_ObjectPoolController();

    Ref<ObjectPoolController> script_ObjectPoolController;
};

class Level103_AlienController final : public AnimalsAnimationGeneral {};

class Level103_AsteroidController final : public SidesInTurnController {
    FallingItems* GenerateOneItem(SceneObject& pointGO) override;
};

// Once knocked, it flies back to where it came from.
class Level103_Asteroid final : public FallingHidenItem {
    void FallObjectDown() override { FlyAwayTo(beginPos); }
    void ShowItem() override;
};

class Level103_Microbe final : public FallingHidenObjectStatic {
public:
    int AlienId() const { return alienId; }

private:
    void GenerateRndItem() override;

    int alienId = 0;
};

}  // namespace zimblora
