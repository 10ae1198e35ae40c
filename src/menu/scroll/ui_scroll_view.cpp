#include "menu/scroll/ui_scroll_view.h"

#include <ranges>

namespace zimblora {
namespace {

using Alignment = UIScrollController::UIScrollAlign;

constexpr float kRounding = 0.01f;   // places this close are the same
constexpr float kAfterShift = 0.1f;  // seconds

}  // namespace

void UIScrollView::OnInit() {
    if (!std::exchange(isInit, true)) parentController = object().Parent()->Get<UIScrollController>();
}

void UIScrollView::AddItem(UIScrollItem& item) {
    OnInit();
    item.object().SetParent(&object());
    item.object().SetPosition(
        {GetItemPosition(item, object().Position(), parentController->distanceBetweenItems), 0});
    list_Items.emplace_back(item);
}

Vec2 UIScrollView::GetItemPosition(const UIScrollItem& item, Vec2 start, Vec2 spacing) {
    const Vec2 half = item.itemSize / 2.f;
    Vec2 centre = start + Vec2(half.x, -half.y);
    if (!list_Items.empty()) {
        const Rect& container = parentController->rectScrollConteiner;
        const Vec2 last = list_Items.back()->object().Position();
        const Vec2 pitch = list_Items.back()->itemSize / 2.f + spacing + half;
        const Vec2 next = last + Vec2(pitch.x, -pitch.y);
        if (parentController->IsVertical()) {
            const bool fits = next.x + half.x <= container.right() + kRounding;
            centre = fits ? Vec2(next.x, last.y) : Vec2(centre.x, next.y);
        } else {
            const bool fits = next.y - half.y >= container.bottom() - kRounding;
            centre = fits ? Vec2(last.x, next.y) : Vec2(next.x, centre.y);
        }
    }
    const Vec2 reach{centre.x - start.x + half.x, std::abs(centre.y - start.y - half.y)};
    scrollViewSize = {start - Vec2(object().Position()), glm::max(scrollViewSize.size, reach)};
    return centre;
}

void UIScrollView::Align(Alignment alignment, float shiftTime) {
    scrollViewSize = {};
    if (list_Items.empty()) return;
    const Rect& container = parentController->rectScrollConteiner;
    const int across = 1 - parentController->Axis();
    const float count = GridSize()[across];
    const float cells = count * GetItemSize()[across];
    Vec2 start = object().Position();
    Vec2 spacing = parentController->distanceBetweenItems;
    if (alignment == Alignment::fill && count > 1) {
        spacing[across] = (container.size[across] - cells) / (count - 1);
    } else if (alignment == Alignment::center) {
        const float half = (cells + (count - 1) * spacing[across]) / 2;
        start[across] = container.center()[across] + (parentController->IsVertical() ? -half : half);
    }

    std::vector<Vec2> formerPlaces;
    for (const auto& item : std::exchange(list_Items, {})) {
        formerPlaces.emplace_back(item->object().Position());
        item->object().SetPosition({GetItemPosition(*item, start, spacing), object().Z()});
        list_Items.push_back(item);
    }
    FitHorizontally();

    if (shiftTime <= 0) return OnRemoveComplete();
    for (std::size_t i = 0; i < list_Items.size(); ++i) {
        tween::MoveFrom(
            list_Items[i]->object(),
            {.x = formerPlaces[i].x, .y = formerPlaces[i].y, .time = shiftTime, .ease = Ease::easeOutBack});
    }
    Invoke("OnRemoveComplete", shiftTime + kAfterShift);
}

void UIScrollView::FitHorizontally() {
    const Rect& container = parentController->rectScrollConteiner;
    const float width = scrollViewSize.size.x;
    if (width < container.size.x) {
        // A centred grid already starts some way from this object.
        object().SetX(container.center().x - width / 2 - scrollViewSize.left());
    } else if (object().X() + width < container.right() && width >= container.right()) {
        object().SetX(container.right() - width);
    }
}

std::vector<Vec2> UIScrollView::CountGrid(Rows rows) const {
    std::vector<Vec2> counts;
    Vec2 count{};
    Vec2 furthest(-INFINITY);
    for (const auto& item : list_Items) {
        if (item->object().X() > furthest.x + kRounding) {
            furthest.x = item->object().X();
            ++count.x;
            if (rows == Rows::ofColumn) {
                furthest.y = -INFINITY;
                count.y = 0;
            }
        }
        if (Drop(*item) > furthest.y + kRounding) {
            furthest.y = Drop(*item);
            ++count.y;
        }
        counts.push_back(count);
    }
    return counts;
}

Vec2 UIScrollView::GridSize() const { return list_Items.empty() ? Vec2() : CountGrid(Rows::ofColumn).back(); }

Vec2 UIScrollView::GetGridSize() const {
    return list_Items.empty() ? Vec2() : CountGrid(Rows::ofGrid).back();
}

Vec2 UIScrollView::GetItemsCountInPage() const {
    Vec2 count{};
    Vec2 taken{};
    Vec2 nearest(INFINITY);
    for (const auto& item : list_Items | std::views::reverse) {
        const Vec2 place{item->object().X(), Drop(*item)};
        for (const int axis : {0, 1}) {
            if (place[axis] >= nearest[axis] - kRounding) continue;
            nearest[axis] = place[axis];
            if (taken[axis] + item->itemSize[axis] > parentController->rectScrollConteiner.size[axis])
                continue;
            ++count[axis];
            taken[axis] += item->itemSize[axis] + parentController->distanceBetweenItems[axis];
        }
    }
    return count;
}

UIScrollItem* UIScrollView::GetItem(int column, int row) const {
    const auto counts = CountGrid(Rows::ofColumn);
    const auto found = std::ranges::find(counts, Vec2(column + 1, row + 1));
    return found == counts.end() ? nullptr : list_Items[found - counts.begin()].get();
}

Vec2 UIScrollView::GetItemSize(int column, int row) const {
    const UIScrollItem* item = GetItem(column, row);
    return item ? item->itemSize : Vec2();
}

Vec2 UIScrollView::GetDistanceToScroll(float lastDrag, float fling) const {
    if (list_Items.empty() || lastDrag == 0) return {};
    const bool isVertical = parentController->IsVertical();
    const Rect& container = parentController->rectScrollConteiner;
    const float way = Sign(lastDrag);
    // Distances count in the way of the drag.
    float nearestBeyond = INFINITY;
    float furthest = -INFINITY;
    for (const auto& item : list_Items) {
        const Rect cell = Rect::Around(item->object().Position(), item->itemSize);
        const float leading = isVertical ? cell.top() - container.top() : cell.left() - container.left();
        const float trailing = isVertical ? cell.bottom() - container.top() : cell.right() - container.left();
        if (leading == 0 || trailing == 0) return {};
        furthest = std::max(furthest, leading * way);
        if (leading * way > fling * way) nearestBeyond = std::min(nearestBeyond, leading * way);
    }
    Vec2 distance{};
    distance[parentController->Axis()] = std::min(nearestBeyond, furthest) * way;
    return distance;
}

}  // namespace zimblora
