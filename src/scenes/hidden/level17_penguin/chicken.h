/*
 * Declares the chicken and the clothes that fly to it. A garment knows only its kind, and the
 * chicken turns that kind into a marker to fly to and the parts to show, so both sides share
 * CLOTHING_TYPE.
 */
#pragma once

#include "mechanics/hidden/dressing.h"
#include "mechanics/hidden/falling_hiden_object.h"

namespace zimblora {

// Needed because the garment refers to the chicken, while the chicken takes its enum from the
// garment.
class Level17_ChickenController;

// Flies onto the chicken when it is tapped.
class Level17_Clothing final : public FallingHidenObjectStatic {
public:
    enum class CLOTHING_TYPE { boot_left, boot_right, mitten_left, mitten_right, scarf, hat };

    CLOTHING_TYPE selfClothingType = CLOTHING_TYPE::boot_left;

    Level17_ChickenController& Script_Level17_ChickenController();
    void OnTap() override;
    HEARS(FallingHidenObjectStatic, OnMoveComplete)

private:
    void OnMoveComplete();

    Ref<Level17_ChickenController> script_Level17_ChickenController;
};

// It flies in from the right, and shivers now and then.
class Level17_ChickenController final : public AnimalsAnimationGeneral {
public:
    using CLOTHING_TYPE = Level17_Clothing::CLOTHING_TYPE;

    // The layout fills in this place and the markers below, which are used without a check.
    Ref<SceneObject> chickenStartPosGO;
    Ref<SceneObject> posBootLeftGO;
    Ref<SceneObject> posBootRightGO;
    Ref<SceneObject> posMittenLeftGO;
    Ref<SceneObject> posMittenRightGO;
    Ref<SceneObject> posScraftGO;
    Ref<SceneObject> posHatGO;

    void MoveToStartPos();
    SceneObject& GetClothingPos(CLOTHING_TYPE kind) const { return *FittingOf(kind).marker; }
    void ShowClothing(CLOTHING_TYPE kind);

    // Tweens and timers call these by name, so a renamed method needs its strings changed too.
    HEARS(AnimalsAnimationGeneral, OnStartPosComplete, Cold)

private:
    Fitting FittingOf(CLOTHING_TYPE kind) const;
    void OnStartPosComplete();
    // The wait is drawn afresh for each shiver.
    void StartColdTimer() { Invoke("Cold", random::Whole(9, 12)); }
    void Cold() { Shiver("Cold"); }
    void Shiver(std::string_view clip);
};

}  // namespace zimblora
