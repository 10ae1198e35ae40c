#pragma once

#include "menu/scroll/ui_scroll_controller.h"

namespace zimblora {

// What a scroll list moves: a grid of cells that hangs from this object, its top left corner.
class UIScrollView final : public Behaviour {
public:
    Rect scrollViewSize;  // from this object to the grid's first corner, and the grid's extent
    std::vector<Ref<UIScrollItem>> list_Items;

    void AddItem(UIScrollItem& item);
    // Lays every cell out again; with a time above 0 they slide to their new places.
    void Align(UIScrollController::UIScrollAlign alignment, float shiftTime);

    // Columns and rows. The first counts the rows of the last column, the second those of the longest.
    Vec2 GridSize() const;
    Vec2 GetGridSize() const;
    Vec2 GetItemsCountInPage() const;
    Vec2 GetItemSize() const { return list_Items.empty() ? Vec2() : list_Items.front()->itemSize; }
    Vec2 GetItemSize(int column, int row) const;
    UIScrollItem* GetItem(int column, int row) const;
    // How far to scroll so that the first cell edge beyond the fling meets the container's edge.
    Vec2 GetDistanceToScroll(float lastDrag, float fling) const;

    void OnBegin() override { OnInit(); }
    HEARS(Behaviour, OnRemoveComplete)

private:
    void OnInit();
    void OnRemoveComplete() { parentController->OnRemoveComplete(); }
    // The centre of the next cell. The content rectangle grows to hold it.
    Vec2 GetItemPosition(const UIScrollItem& item, Vec2 start, Vec2 spacing);
    void FitHorizontally();
    // For each cell, the columns and rows counted up to it.
    enum class Rows { ofColumn, ofGrid };
    std::vector<Vec2> CountGrid(Rows rows) const;
    float Drop(const UIScrollItem& item) const { return std::abs(item.object().Y() - object().Y()); }

    Ref<UIScrollController> parentController;
    bool isInit = false;
};

}  // namespace zimblora
