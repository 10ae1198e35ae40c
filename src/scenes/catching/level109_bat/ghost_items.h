#pragma once

#include "mechanics/catching/catching_animal_item.h"

namespace zimblora {

// The boiler bubbles and the pumpkin laughs, as often as they are tapped.
class Level109_GhostItem : public CatchingAnimalItem {
public:
    Ref<BoneAnimation> selfAnim;

    void OnBegin() override;

private:
    void OnTouch() override;
    void OnAnimUserDelegate(const std::string& tag);
};

// A tap sends it looping about the sky and away.
class Level109_GhostItemBroom final : public Level109_GhostItem {
public:
    Ref<BezierPath> path;  // it turns with the item, so no two flights are alike

    HEARS(Level109_GhostItem, OnMoveUpdate, OnMoveComplete)

private:
    void SetStartPosition() override;
    void OnTouch() override;
    void OnMoveUpdate(float progress);
    void OnMoveComplete() { object().Destroy(); }
};

}  // namespace zimblora
