/*
 * Reveals the letter in steps. The controller gathers the steps in tree order, finds one by kind
 * or position, and shows each waiting step up to it. A step that is shown fades in, makes its
 * successor touchable, and gives the cleaners a new border and a new target.
 */
#include "mechanics/patterns/pattern.h"

#include "mechanics/patterns/nearest.h"
#include "mechanics/patterns/pattern_cleaner_controller.h"

namespace zimblora {
namespace {

void SetTouchable(const Pattern& step, bool isTouchable) {
    if (auto* collider = step.object().Get<Collider>()) collider->enabled = isTouchable;
}

}  // namespace

void Pattern::SetPatternActive(float delay) {
    OnPatternShowStart(*this);
    isAcivated = true;
    // OnContactStay calls this again while the contact lasts, so the collider goes off to keep the
    // step from starting twice.
    SetTouchable(*this, false);
    tween::ValueTo(object(), {.from = 0,
                              .to = 1,
                              .time = PatternController::activationTime,
                              .delay = delay,
                              .onUpdate = "OnColorUpdate",
                              .onComplete = "OnColorComplete"});
    if (nextPattern) SetTouchable(*nextPattern, true);

    if (const auto cleaners = PatternCleanerController::instance) {
        // Null and not the current path: an animal may already have sent the last one to its end.
        nextPattern ? cleaners->SetBorder(&nextPattern->object()) : cleaners->SetBorder(nullptr);
        cleaners->MoveTo(object().Position());
    }
}

void PatternController::OnCreate() {
    instance = this;
    // The order in the tree becomes the order in which steps are shown.
    for (Pattern* step : object().GetAllInTree<Pattern>()) list_Pattern.emplace_back(step);
}

void PatternController::ActivatePattern(const Pattern& pattern) {
    // The count is also 0 for a step that is not in the list. Without this check the loop would
    // run to the end and show every step.
    if (GetPatternToActivationCount(pattern) == 0) return;
    for (const auto& step : list_Pattern) {
        if (!step->IsAcivated()) step->SetPatternActive(0);
        // If the first step is shown and the third is asked for, the second and third are shown
        // and the rest stay.
        if (step.Is(pattern)) return;
    }
}

void PatternController::ActivatePattern(PATTERN_ACTYVATE_TYPE type, Vec2 curPos) {
    if (const Pattern* step = GetPatternByType(type, curPos)) ActivatePattern(*step);
}

Pattern* PatternController::GetPatternByType(PATTERN_ACTYVATE_TYPE type, Vec2 point) const {
    if (type == PATTERN_ACTYVATE_TYPE::current) return GetPatternByPos(point);
    if (type == PATTERN_ACTYVATE_TYPE::last)
        return list_Pattern.empty() ? nullptr : list_Pattern.back().get();
    // Works on a copy, so that dropping the shown steps leaves the controller's own list whole.
    auto waiting = list_Pattern;
    std::erase_if(waiting, [](const auto& step) { return step->IsAcivated(); });
    return Nearest(waiting, point);
}

Pattern* PatternController::GetPatternByPos(Vec2 pos) const {
    for (const auto& step : list_Pattern) {
        const auto* collider = step->object().Get<Collider>();
        // A step without a collider has no area, so only its exact position matches.
        const bool isUnder =
            collider ? collider->Bounds().Contains(pos) : Vec2(step->object().Position()) == pos;
        if (isUnder && !step->IsAcivated()) return step.get();
    }
    return nullptr;
}

Pattern* PatternController::GetNearestPatternByPos(Vec2 pos) const { return Nearest(list_Pattern, pos); }

// Includes the step itself: with the first of three steps shown, the third gives 2.
int PatternController::GetPatternToActivationCount(const Pattern& pattern) const {
    int count = 0;
    for (const auto& step : list_Pattern) {
        count += !step->IsAcivated();
        if (step.Is(pattern)) return count;
    }
    return 0;
}

}  // namespace zimblora
