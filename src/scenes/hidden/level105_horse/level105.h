#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"

namespace zimblora {

// In the roadside grass the horse finds flowers, each with a little animal sitting on it.

class Level105_General final : public FallingHidenGeneral {
    void OnHidenObjectShowComplete(FallingHidenObject& found) override;
};

class Level105_HorseController final : public AnimalsAnimationGeneral {};
class Level105_GrassController final : public FallingHidenController {};

class Level105_Grass final : public FallingHidenItem {
    void OnItemFallDownSoundEffect() override { Audio().PlaySoundEffect(SOUND_TYPE::LEAFS); }
};

class Level105_FlowerAnimals final : public FallingHidenObjectDinamic {
public:
    Ref<FallingHidenObjectStatic> selfParent;  // the flower that it sits on

    void OnTap() override;
};

// Once its little animal has run off, every tap makes it hop.
class Level105_Flower final : public FallingHidenObjectStatic {
public:
    static constexpr float kAnimalScale = 2;

    std::vector<Template<Level105_FlowerAnimals>> prefab_Animals;
    Ref<Level105_FlowerAnimals> curAnimal;

    void OnTap() override;
    Vec2 GetNewPos() const;
    bool IsCheckPos(Vec2 pos) const;

private:
    void GenerateRndItem() override;
    void OnShowStart() override;
};

}  // namespace zimblora
