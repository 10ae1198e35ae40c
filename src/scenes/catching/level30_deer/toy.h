#pragma once

#include "mechanics/catching/catching_animal_item.h"

namespace zimblora {

// A bell jingles and a ball wobbles, as often as they are tapped. Candy is eaten.
class Level30_Toy final : public CatchingAnimalItem {
public:
    enum class TOY_TYPE { none, bell, ball, candy };

    TOY_TYPE selfType = TOY_TYPE::none;
    Ref<SceneObject> rotationPointGO;  // the loop that a ball hangs by

    bool IsCanUse() const { return isCanUse; }

    void OnBegin() override;
    HEARS(CatchingAnimalItem, FlipBell, SetCanUse, OnUpdateRotation)

private:
    void OnTouch() override;
    void OnTouchAudioEffect() override;
    void SetImg();
    void UseBell();
    void FlipBell();
    void UseBall();
    void OnUpdateRotation(float angle);
    void SetCanUse();

    bool isCanUse = true;
};

}  // namespace zimblora
