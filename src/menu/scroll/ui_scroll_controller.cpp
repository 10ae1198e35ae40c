#include "menu/scroll/ui_scroll_controller.h"

#include "menu/scroll/ui_scroll_view.h"

namespace zimblora {

void UIScrollController::SetRectScrollTouch(const Rect& rect) {
    rectScrollTouch = rect;
    UIScrollView->object().SetPosition({rectScrollConteiner.left(), rectScrollConteiner.top(), object().Z()});
}

void UIScrollController::AddItems(const std::vector<Vec2>& sizes) {
    for (const Vec2 size : sizes) {
        UIScrollItem& item = prefab_ScrollItem.Instantiate();
        item.itemSize = size;
        UIScrollView->AddItem(item);
    }
    UIScrollView->Align(scrollAlignType, -1);
    itemsCountInPage = UIScrollView->GetItemsCountInPage();
    LoadScrollPosition();
}

void UIScrollController::RemoveItem(int index, float shiftTime) {
    auto& items = UIScrollView->list_Items;
    if (index < 0 || index >= std::ssize(items)) return;
    isScrollEnable = false;
    items[index]->object().Destroy();
    items.erase(items.begin() + index);
    UIScrollView->Align(scrollAlignType, shiftTime);
}

const std::vector<Ref<UIScrollItem>>& UIScrollController::GetItemsList() const {
    return UIScrollView->list_Items;
}

void UIScrollController::OnRemoveComplete() {
    BeginFling(pointer);
    isScrollEnable = true;
    OnUIScrollEvent(UISCROLL_EVENT::removeComplete);
}

void UIScrollController::OnScrollComplete() {
    isScrolling = false;
    OnUIScrollEvent(UISCROLL_EVENT::scrollEnd);
}

Rect UIScrollController::CornerCoords() const {
    const Rect& container = rectScrollConteiner;
    const Vec2 content = UIScrollView->scrollViewSize.size;
    return Rect::Between(glm::floor(Vec2(container.right() - content.x, container.top())),
                         glm::ceil(Vec2(container.left(), container.bottom() + content.y)));
}

float UIScrollController::ContentPlace() const { return UIScrollView->object().Position()[Axis()]; }

void UIScrollController::MoveContent(float place) {
    IsVertical() ? UIScrollView->object().SetY(place) : UIScrollView->object().SetX(place);
    OnUIScrollEvent(UISCROLL_EVENT::scrollUpdate);
}

void UIScrollController::SaveScrollPosition() const {
    if (!isSavePosition) return;
    std::erase_if(list_ScrollControllerSavePosition,
                  [&](const auto& saved) { return saved.scrollName == scrollName; });
    list_ScrollControllerSavePosition.push_back({scrollName, UIScrollView->object().Position()});
}

void UIScrollController::LoadScrollPosition() {
    for (const auto& saved : list_ScrollControllerSavePosition) {
        if (isSavePosition && saved.scrollName == scrollName)
            UIScrollView->object().SetPosition(saved.scrollPosition);
    }
}

}  // namespace zimblora
