#pragma once

#include "mechanics/catching/catching_animal_item.h"
#include "mechanics/letters/letters_controller.h"

namespace zimblora {

// The chased animal. The main animal's body pushes it along the strokes; its mouth or paws catch it, and then
// it jumps ahead and drops something. The letter is painted behind it.
class CatchingLittleAnimal : public AnimalsAnimationGeneral {
public:
    using actionOnCatchingLittleAnimalStartPositionComplete = Event<>;
    using actionOnCatchingLittleAnimalItemDrop = Event<CatchingAnimalItem&>;

    actionOnCatchingLittleAnimalStartPositionComplete OnCatchingLittleAnimalStartPositionComplete;
    actionOnCatchingLittleAnimalStartPositionComplete OnCatchingLittleAnimalOnePathComplete;
    actionOnCatchingLittleAnimalStartPositionComplete OnCatchingLittleAnimalAllPathComplete;
    actionOnCatchingLittleAnimalItemDrop OnCatchingLittleAnimalItemDrop;
    Ref<SceneObject> pointItem;
    std::vector<Template<CatchingAnimalItem>> prefab_ItemsList;
    float speedStartPosition = 100;

    bool IsOnPath() const { return object().Get<Collider>()->enabled; }
    bool IsJumping() const { return isJump; }
    // Walks to the start of the current stroke.
    void SetStartPosition();
    // It teases a child who leaves it alone.
    void StartTongueTimer() { Invoke("ShowAnimalTongue", random::Whole(6, 8)); }
    void StopTongueTimer() { CancelInvoke("ShowAnimalTongue"); }
    bool Move() override;

    void OnCreate() override { StartPos(); }
    void OnBegin() override;
    void OnFrame() override;
    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override { OnContactBegin(other); }
    HEARS(AnimalsAnimationGeneral, SetStartPosition, SetStartPositionStart, SetStartPositionComplete,
          OnSetPositionUpdate, OnByPathMoveUpdate, OnJumpComplete, OnMoveAwayComplete, ShowAnimalTongue)

protected:
    virtual void Jump();
    virtual void OnByPathMoveUpdate(float progress);
    // Null when it has nothing to drop.
    virtual CatchingAnimalItem* DropItem();
    // Chooses what the next drop will be.
    virtual void GenerateItemType() {}
    virtual void VoiceCatchPlay();
    virtual void VoiceFullCatchPlay() {}
    virtual void SetStartPositionStart() {}
    virtual void MoveAway();
    void MoveAway(Vec2 pos);
    // After every push or catch.
    virtual void OnContactBegin() {}

    const std::vector<LetterBezierStruct>& PathMoveArr() const;
    const LetterBezierStruct& CurrentPath() const { return PathMoveArr()[pathId]; }
    // Out of sight, on the side nearer the start of the current stroke.
    void StartPos();

    int prevItemsPrefabId = -1;
    int pathId = 0;

private:
    void SetOnPath(bool isOnPath) { object().Get<Collider>()->enabled = isOnPath; }
    void SetPos(Vec3 position);
    void SetStartPositionComplete();
    void OnSetPositionUpdate() { Move(); }
    void OnJumpComplete() { isJump = false; }
    void OnMoveAwayComplete();
    void ShowAnimalTongue();

    mutable std::vector<LetterBezierStruct> pathMoveArr;  // the letter's, taken on first use
    float pathProgress = 0;
    bool isMoveAway = false;
    bool isJump = false;
};

// Carries the food that it will drop next, in its bone "Item".
class CatchingLittleAnimalWithFood : public CatchingLittleAnimal {
public:
    std::vector<FOOD_TYPE> availableFoodType;

protected:
    CatchingAnimalItem* DropItem() override;
    void GenerateItemType() override;
    virtual void AvailableFoodType();
    virtual FOOD_TYPE GetRndFoodType() { return random::Pick(availableFoodType); }

private:
    FOOD_TYPE foodType = FOOD_TYPE::NONE;
    FOOD_TYPE prevFoodType = FOOD_TYPE::NONE;
};

}  // namespace zimblora
