#pragma once

#include "mechanics/catching/catching_animal_item.h"

namespace zimblora {

// A hatched chick: it flies about and cheeps until the bonus stage.
class Level13_LittleChickenController final : public AnimalsAnimationGeneral {
public:
    void Fly();

    HEARS(AnimalsAnimationGeneral, Crya)

private:
    void Crya();
    void OnMoveRandomTraectoryUpdate() { selfAnim->Play("Fly"); }
};

// The hen's egg: cracks on the first tap, hatches on the second.
class Level13_Egg final : public CatchingAnimalItem {
public:
    Ref<BoneAnimation> selfAnim;  // the hatching egg, inactive until the second tap
    Template<Level13_LittleChickenController> prefab_ChickenController;

    void OnBegin() override;

private:
    void OnTouch() override;
    void GenerateChicken();
    void OnAnimUserDelegate(const std::string& tag);

    int touchCount = 0;
    Ref<Level13_LittleChickenController> scriptChicken;
};

}  // namespace zimblora
