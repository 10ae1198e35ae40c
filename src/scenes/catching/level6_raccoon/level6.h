#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The raccoon chases a bucket through the garden. It spills food and trash.

class Level6_General final : public LevelGeneralCatching {};

class Level6_RaccoonController final : public AnimalsAnimationGeneral {};

class Level6_LettersController final : public LetterBezierCurveController {
public:
    std::vector<bool> pathArrayDirectionHorisontal;  // for each stroke; false where it leads downwards
};

// It walks along the level strokes, and runs down the others from above the view, as if down a wall.
class Level6_BucketController final : public CatchingLittleAnimal {
public:
    Ref<SceneObject> bucketBottomGO;

    void OnCreate() override;

private:
    bool IsHorisontalDirection() const;
    void SetStartPositionStart() override;
    void MoveAway() override;
    CatchingAnimalItem* DropItem() override;
    void VoiceCatchPlay() override;
};

class Level6_Item final : public CatchingAnimalItem {
public:
    bool IsEating() const { return isEating; }
    // Shows some food, or some trash.
    void SetIsEating(bool isFood);

private:
    void OnStartPositionComplete() override;
    void OnTouch() override;

    bool isEating = false;
};

}  // namespace zimblora
