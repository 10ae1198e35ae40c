#include "framework/popups/popup_controller.h"
#include "menu/scroll/ui_scroll_view.h"

namespace zimblora {
namespace {

constexpr float kDragThreshold = 10;
constexpr float kRestingStep = 0.25f;  // units a frame
constexpr float kWakingStep = 5;
constexpr float kWakingDistance = 10;
constexpr float kRestTime = 0.1f;    // a finger that rests longer does not fling
constexpr float kFlingTime = 0.15f;  // the list goes as far as the finger would in this time
constexpr float kLongestFling = 2000;
constexpr float kSpringBack = 0.125f;  // of the overshoot, a frame
constexpr float kLongestStep = 0.75f;  // of the whole glide
constexpr float kLastStep = 5;

double Now() { return engine().clock.fixedTime; }

}  // namespace

void UIScrollController::OnFrame() {
    if (PopUp_Controller::isPopUpOpen) {
        // The finger will lift unseen.
        if (isTouchDown) OnTouchUp(beginTouchPosition);
        return;
    }
    const auto& touches = engine().input.Touches();
    const Touch::Phase phase = touches.empty() ? Touch::Phase::held : touches.front().phase;
    const bool isLifted = phase == Touch::Phase::ended || phase == Touch::Phase::canceled;
    if (!touches.empty()) pointer = engine().camera.ScreenToWorld(touches.front().position);

    // A lift is reported at the place of the last move. That is no rest, and must not take the fling away.
    if (isTouchDown && !(isLifted && pointer == tapPosition)) OnMove(pointer);
    if (phase == Touch::Phase::began) {
        OnTouchDown(pointer);
    } else if (isLifted && (isTouchDown || !isScrolling)) {
        OnTouchUp(pointer);
    } else if (isScrolling && !isTouchDown) {
        OnAutoScroll();
    }
}

void UIScrollController::OnTouchDown(Vec2 point) {
    if (!rectScrollTouch.Contains(point)) return;
    OnUIScrollEvent(UISCROLL_EVENT::touchBegin);
    isTouchDown = true;
    tapPosition = point;
    BeginFling(point);
}

void UIScrollController::OnMove(Vec2 point) {
    if (UIScrollView->scrollViewSize.size[Axis()] < rectScrollConteiner.size[Axis()]) {
        isScrollEnable = false;
        return;
    }
    const float drag = (tapPosition - point)[Axis()];
    if (!isScrollEnable) {
        isScrolling = false;
    } else if (isScrolling) {
        if (drag == 0)
            BeginFling(point);
        else
            scroll_direction = drag;
        tapPosition = point;
        SetOffset(IsResting(point, drag) ? 0 : drag);
    } else if (std::abs(drag) > kDragThreshold) {
        isScrolling = true;
        tapPosition = point;
        BeginFling(point);
        OnUIScrollEvent(UISCROLL_EVENT::scrollBegin);
    }
}

bool UIScrollController::IsResting(Vec2 point, float drag) {
    if (std::abs(drag) < kRestingStep) {
        if (!freezMoveTime) {
            freezMoveTime = Now();
            freezTouchPosition = point;
        }
    } else if (std::abs(drag) > kWakingStep || Distance(point, freezTouchPosition) > kWakingDistance) {
        freezMoveTime.reset();
    }
    return freezMoveTime.has_value();
}

void UIScrollController::SetOffset(float drag) {
    const int axis = Axis();
    float place = ContentPlace() - drag;
    if (drag != 0) {
        if (UIScrollView->scrollViewSize.size[axis] <= rectScrollConteiner.size[axis]) return;
        const Rect limits = CornerCoords();
        place =
            std::clamp(place, (limits.min - borderScrollSize)[axis], (limits.max() + borderScrollSize)[axis]);
    }
    MoveContent(place);
}

void UIScrollController::BeginFling(Vec2 point) {
    beginTouchPosition = point;
    beginTouchTime = Now();
}

float UIScrollController::Fling(Vec2 point) const {
    const Vec2 way = beginTouchPosition - point;
    const float angle = std::abs(Heading(way));
    const bool isAlongAxis = IsVertical() ? angle > 45 && angle < 135 : angle < 45 || angle > 145;
    const float swipe = isAlongAxis ? glm::length(way) * Sign(scroll_direction) : way[Axis()];
    const float seconds = std::max<float>(Now() - beginTouchTime, Clock::kFixedStep);
    return std::clamp(swipe / seconds * kFlingTime, -kLongestFling, kLongestFling);
}

void UIScrollController::OnTouchUp(Vec2 point) {
    isTouchDown = false;
    if (!isScrolling) return OnUIScrollEvent(UISCROLL_EVENT::touchEnd);

    float distance = Fling(point);
    if (scrollingType == UIScrollingType::hard) {
        distance = UIScrollView->GetDistanceToScroll(scroll_direction, distance)[Axis()];
    } else if (freezMoveTime && Now() - *freezMoveTime > kRestTime) {
        distance = 0;
    }
    // Only this axis's limits count: a centred list always lies outside the other's.
    const Rect limits = CornerCoords();
    const auto limited = [&](float place) {
        return std::max(std::min(place, limits.max()[Axis()]), limits.min[Axis()]);
    };
    const float place = ContentPlace();
    beginAutoscrollPos = place;
    endAutoscrollPos = limited(place - distance);
    if (limited(place) != place && limited(place) == endAutoscrollPos)
        scroll_direction = (place - endAutoscrollPos) * kSpringBack;
}

void UIScrollController::OnAutoScroll() {
    const float place = ContentPlace();
    const float total = std::abs(endAutoscrollPos - beginAutoscrollPos);
    const float progress = total > 0 ? std::min(std::abs(place - beginAutoscrollPos) / total, 1.f) : 0;
    const auto overshoots = [&](float step) { return (place - step - endAutoscrollPos) * step < 0; };

    const float cell = UIScrollView->GetItemSize()[Axis()];
    float step = std::min(std::abs(scroll_direction), kLongestStep * total) * Sign(scroll_direction);
    if (std::abs(step) > 1.5 * cell || std::abs(step) < 0.1f * cell) {
        step = Sign(step) * (IsVertical() ? cell * 0.2f : cell / 25);
    } else if (overshoots(step)) {
        step = (place - endAutoscrollPos) / 2;
    }
    scroll_direction = step;

    const float eased = glm::mix(step, Sign(step) * kLastStep, progress);
    const bool isLast = overshoots(eased) || eased == 0;
    if (isLast) OnScrollComplete();
    MoveContent(isLast ? endAutoscrollPos : place - eased);
}

}  // namespace zimblora
