#include "mechanics/layout/thief_layout.h"

#include "mechanics/layers.h"

namespace zimblora {
namespace {

constexpr Rect kThiefReach{{-60, -60}, {120, 220}};

// Nothing touches the steps of this game. A point is painted when the main animal reaches its food.
class PaintsWhenFetched final : public Behaviour {
public:
    void OnContactBegin(Collider& other) override {
        if (IsMainAnimal(other))
            object().Get<FallingItems>()->pointFallPosGO->GetInTree<Pattern>()->SetPatternActive(0);
    }
};

}  // namespace

BuiltFallingLevel BuildThiefLevel(const ThiefLayout& layout) {
    BuiltFallingLevel level =
        BuildFallingLevel({layout.general, layout.level, layout.controller, {layout.food}, layout.spacing});
    dynamic_cast<ThiefGeneral&>(level.general).prefab_AnimalsArr = layout.thieves;
    AddSteps(level, Plain<Pattern>());
    engine().contacts.LetTouch(kThiefLayer, kItemLayer);
    return level;
}

void EquipFood(ThiefItem& food, const std::string& image) {
    EquipFallingItem(food, image);
    food.object().Add<PaintsWhenFetched>();
}

void EquipThief(ThiefLittleAnimal& thief, const CharacterLayout& layout) {
    EquipCharacter(thief, layout);
    thief.object().SetScale(Level().object().WorldScale());  // smaller on a narrow screen, like the rest
    thief.object().layer = kThiefLayer;
    thief.object().Add<Collider>(kThiefReach).enabled = false;
}

}  // namespace zimblora
