#pragma once

#include "mechanics/hidden/falling_hiden_general.h"
#include "mechanics/hidden/telltale_cover.h"

namespace zimblora {

// The emu rolls stones away and finds its eggs, from which chicks hatch.

class Level31_General final : public FallingHidenGeneral {};
class Level31_LeafController final : public TelltaleCoverController {};

class Level31_EmuController final : public AnimalsAnimationGeneral {
public:
    void OnCreate() override;
};

class Level31_Item final : public TelltaleCover {
public:
    enum class OBJECT_TYPE { leaf, stone };

    OBJECT_TYPE SelfObjectType() const { return selfObjectType; }
    void SetSelfObjectType(OBJECT_TYPE type);

    void ChooseObjectType() override {
        SetSelfObjectType(isHaveObject ? OBJECT_TYPE::stone : OBJECT_TYPE::leaf);
    }
    bool IsLeaf() const override { return SelfObjectType() == OBJECT_TYPE::leaf; }

private:
    OBJECT_TYPE selfObjectType = OBJECT_TYPE::leaf;
};

class Level31_LittleAnimals final : public FallingHidenObjectDinamic {
public:
    void OnCreate() override;
};

// Cracks on the first tap, hatches on the second. Its three parts are inactive until then.
class Level31_Egg final : public FallingHidenObjectStatic {
public:
    Ref<Sprite> spriteCrack;
    Ref<BoneAnimation> eggCrackAnim;
    Ref<Level31_LittleAnimals> scriptLittleAnimal;

    void OnTap() override;

private:
    void Crack();
    void Hatch();
    void ChangeAnimalDirection();

    int iTapCount = 0;
};

}  // namespace zimblora
