/*
 * Declares the garments and their wearer, tied together by CLOTHING_TYPE: one value picks both the
 * marker a garment flies to and the bones shown when it lands.
 */
#pragma once

#include "mechanics/hidden/dressing.h"
#include "mechanics/hidden/falling_hiden_object.h"

namespace zimblora {

class Level101_ChinchillaController;

// Flies onto the chinchilla when it is tapped.
class Level101_Clothes final : public FallingHidenObjectStatic {
public:
    // COUNT is no garment; it gives the number of kinds only while it stays last.
    enum class CLOTHING_TYPE { bag, glasses, hat, bead, COUNT };

    CLOTHING_TYPE selfClothingType = CLOTHING_TYPE::bag;

    Level101_ChinchillaController& Script_Level101_ChinchillaController();
    void OnTap() override;
    HEARS(FallingHidenObjectStatic, OnMoveComplete)

private:
    void OnMoveComplete();

    // Empty until the accessor above first fills it, so read it through that.
    Ref<Level101_ChinchillaController> script_Level101_ChinchillaController;
};

// It walks in from the left, and waits to be dressed up.
class Level101_ChinchillaController final : public AnimalsAnimationGeneral {
public:
    using CLOTHING_TYPE = Level101_Clothes::CLOTHING_TYPE;

    // GetClothingPos dereferences these markers, so each must be set before a garment is tapped.
    Ref<SceneObject> posBagGO;
    Ref<SceneObject> posHatGO;
    Ref<SceneObject> posGlassesGO;
    Ref<SceneObject> posBeadGO;

    void MoveToStartPos();
    SceneObject& GetClothingPos(CLOTHING_TYPE kind) const { return *FittingOf(kind).marker; }
    void ShowClothing(CLOTHING_TYPE kind) { PutOn(*this, FittingOf(kind)); }

    HEARS(AnimalsAnimationGeneral, OnStartPosUpdate, OnStartPosComplete)

private:
    Fitting FittingOf(CLOTHING_TYPE kind) const;
    // The tween does the travelling, and each update advances the walk.
    void OnStartPosUpdate() { Move(); }
    void OnStartPosComplete() {}
};

}  // namespace zimblora
