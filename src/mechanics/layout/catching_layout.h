#pragma once

#include "mechanics/catching/level_general_catching.h"
#include "mechanics/layout/level_layout.h"

namespace zimblora {

struct CatchingLayout {
    Template<LevelGeneralCatching> general;
    LevelLayout level;
    Template<CatchingLittleAnimal> chased;  // its drawing marks the "Item"
    std::vector<Template<CatchingAnimalItem>> items;
    Template<LetterBezierCurveController> picture = Plain<LetterBezierCurveController>();
};

BuiltLevel BuildCatchingLevel(const CatchingLayout& layout);

// An item's object rests at half scale, so whatever is drawn on it is zoomed by this.
inline constexpr float kItemZoom = 1 / CatchingAnimalItem::kRestScale;

struct DroppedItemLayout {
    std::string image;             // "" for an item that is only an animation
    Vec2 hop{-120, 30};            // clear of the stroke that it is dropped on
    bool isSpriteOnChild = false;  // so that the picture can go while the item stays
};

void EquipDroppedItem(CatchingAnimalItem& item, const DroppedItemLayout& layout);

template <std::derived_from<CatchingAnimalItem> T = CatchingAnimalItem>
Template<T> DroppedItem(const DroppedItemLayout& layout, Finish<T> finish = {}) {
    return TemplateOf<T>([=](T& item) { EquipDroppedItem(item, layout); }, std::move(finish));
}

}  // namespace zimblora
