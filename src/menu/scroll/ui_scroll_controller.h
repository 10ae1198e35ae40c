#pragma once

#include "menu/scroll/ui_scroll_item.h"

namespace zimblora {

class UIScrollView;

struct UIScrollControllerSavePosition {
    std::string scrollName;
    Vec3 scrollPosition;
};

// A list that is dragged along one axis, flung, and glides to rest. Its speeds count per frame.
class UIScrollController final : public Behaviour {
public:
    enum class UISCROLL_EVENT { touchBegin, touchEnd, scrollBegin, scrollEnd, removeComplete, scrollUpdate };
    enum class UIScrollDirection { horisontal = 1, vertical };
    enum class UIScrollAlign { none, center, fill };
    enum class UIScrollingType {
        soft,  // glides as far as it was flung
        hard,  // glides to a cell's edge
    };
    using actionUIScrollEvent = Event<UISCROLL_EVENT>;

    actionUIScrollEvent OnUIScrollEvent;
    std::string scrollName;
    UIScrollDirection scrollDirectionType = UIScrollDirection::vertical;
    UIScrollAlign scrollAlignType = UIScrollAlign::none;
    UIScrollingType scrollingType = UIScrollingType::soft;
    bool isSavePosition = false;  // under scrollName, for the rest of the run
    Rect rectScrollConteiner;     // what can be seen of the list
    Vec2 distanceBetweenItems{};
    Vec2 borderScrollSize{};  // how far a drag may pull past either end
    Ref<zimblora::UIScrollView> UIScrollView;
    Template<UIScrollItem> prefab_ScrollItem;
    Vec2 itemsCountInPage{};
    bool isScrolling = false;  // dragged or gliding
    bool isScrollEnable = true;

    // Where a touch must begin. Setting it puts the content at the container's top left corner.
    const Rect& RectScrollTouch() const { return rectScrollTouch; }
    void SetRectScrollTouch(const Rect& rect);
    // The index of the scroll axis in a vector.
    int Axis() const { return IsVertical() ? 1 : 0; }
    bool IsVertical() const { return scrollDirectionType == UIScrollDirection::vertical; }

    void AddItems(int count, Vec2 size) { AddItems(std::vector<Vec2>(count, size)); }
    void AddItems(const std::vector<Vec2>& sizes);
    void RemoveItem(int index, float shiftTime);
    const std::vector<Ref<UIScrollItem>>& GetItemsList() const;
    void OnRemoveComplete();
    void OnScrollComplete();

    void OnFrame() override;
    void OnDispose() override { SaveScrollPosition(); }

private:
    void OnTouchDown(Vec2 point);
    void OnMove(Vec2 point);
    void OnTouchUp(Vec2 point);
    void OnAutoScroll();
    void BeginFling(Vec2 point);
    float Fling(Vec2 point) const;
    bool IsResting(Vec2 point, float drag);
    // The places that the content may rest at. Its size is negative where the content is the smaller.
    Rect CornerCoords() const;
    void SetOffset(float drag);
    float ContentPlace() const;
    void MoveContent(float place);
    void SaveScrollPosition() const;
    void LoadScrollPosition();

    static inline std::vector<UIScrollControllerSavePosition> list_ScrollControllerSavePosition;
    Rect rectScrollTouch;
    bool isTouchDown = false;
    Vec2 pointer{};  // where a finger was last seen
    Vec2 beginTouchPosition{};
    double beginTouchTime = 0;
    std::optional<double> freezMoveTime;  // since when the finger has rested
    Vec2 freezTouchPosition{};
    float beginAutoscrollPos = 0;  // both along the axis
    float endAutoscrollPos = 0;
    float scroll_direction = 0;  // the last step; the content moves by minus this
    Vec2 tapPosition{};
};

}  // namespace zimblora
