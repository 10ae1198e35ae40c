/*
 * Declares how a thief level is put together: a ThiefLayout gathers the templates, BuildThiefLevel
 * turns it into a level, and Food and Thief make the templates that go into it.
 */
#pragma once

#include "mechanics/layout/falling_layout.h"
#include "mechanics/thief/thief_item_controller.h"

namespace zimblora {

struct ThiefLayout {
    Template<ThiefGeneral> general;
    LevelLayout level;
    Template<ThiefItemController> controller;
    Template<ThiefItem> food;
    std::vector<Template<ThiefLittleAnimal>> thieves;
    float spacing = kPointSpacing;
};

BuiltFallingLevel BuildThiefLevel(const ThiefLayout& layout);

void EquipFood(ThiefItem& food, const std::string& image);
void EquipThief(ThiefLittleAnimal& thief, const CharacterLayout& layout);

template <std::derived_from<ThiefItem> T>
Template<T> Food(const std::string& image, Finish<T> finish = {}) {
    // The finish step runs after EquipFood, so a scene can override what that has set.
    return TemplateOf<T>([=](T& food) { EquipFood(food, image); }, std::move(finish));
}

// Its collider reaches up to the food from where it stops, just below.
template <std::derived_from<ThiefLittleAnimal> T>
Template<T> Thief(const CharacterLayout& layout, Finish<T> finish = {}) {
    return TemplateOf<T>([=](T& thief) { EquipThief(thief, layout); }, std::move(finish));
}

}  // namespace zimblora
