/*
 * Carries a cleaner along its stroke by tweening a progress from 0 to 1. Controllers and animals
 * raise the target, MoveToPoint starts the tween, and each update clamps the progress to the
 * border and places the object. SetPath has to come first, since positions and searches read the
 * path.
 */
#include "mechanics/patterns/pattern_cleaner.h"

#include "framework/util/useful_features.h"
#include "mechanics/layers.h"

namespace zimblora {

void PatternCleaner::SetPath(BezierPath& stroke) {
    path = stroke;
    object().SetXY(path->GetPointAt(0));
}

void PatternCleaner::SetIsPatternCleanerActive(bool isActive) {
    // Switching off changes just the layer; the object itself is hidden when it reaches the end of
    // the stroke.
    if (std::exchange(isPatternCleanerActive, isActive) == isActive) return;
    if (isActive) object().SetActive(true);
    object().layer = isActive ? kCleanerLayer : kIdleCleanerLayer;
}

void PatternCleaner::SetNeedProgress(float progress) {
    if (progress <= needProgress) return;
    SetIsPatternCleanerActive(true);
    needProgress = std::min(progress, 1.f);
    MoveToPoint();
}

void PatternCleaner::SetBorder(float progress) {
    border = progress;
    // A target of 1 cannot grow again, so nothing else would move it on from the old border.
    if (needProgress < 1 || isMove || curProgress >= std::min(border, 1.f)) return;
    // After completion MoveToPoint returns at once, so the rest of the way has to be started
    // directly.
    isPathComplete ? Creep() : MoveToPoint();
}

float PatternCleaner::GetProgressByPos(Vec2 point) const {
    return UsefulFeatures::GetBezierCurveProgressByPoint(*path, point, curProgress, SPEED);
}

void PatternCleaner::MoveToPoint() {
    if (isMove || isPathComplete) return;
    if (needProgress == 1) {
        // Set before the event, so that a listener asking for the current path already gets the
        // next one.
        isPathComplete = true;
        OnPatternCleanerPathComplete(*this);
    }
    Creep();
}

void PatternCleaner::Creep() {
    Halt();  // one that was made this frame has not announced itself yet
    tween::ValueTo(object(), {.from = curProgress,
                              .to = needProgress,
                              .speed = 1,
                              .onStart = "OnProgressStart",
                              .onUpdate = "OnProgressUpdate",
                              .onComplete = "OnProgressComplete"});
}

void PatternCleaner::Halt() {
    tween::Stop(object());
    isMove = false;
}

void PatternCleaner::OnProgressUpdate(float progress) {
    // With the border at 0.4, an update to 0.43 stops the tween and leaves the progress at 0.4.
    // The target stays, so a wider border can resume the move.
    if (progress > border) Halt();
    curProgress = std::min(progress, border);
    object().SetXY(path->GetPointAt(curProgress));
    if (curProgress == 1) object().SetActive(false);
}

void PatternCleaner::OnProgressComplete() {
    isMove = false;
    // The target may have grown during the move, when MoveToPoint does nothing, so the remainder
    // starts here.
    if (curProgress != needProgress) MoveToPoint();
}

bool PatternCleaner::IsCheckLayer(const Collider& other) {
    return other.object().layer == kCleanerPusherLayer;
}

void PatternCleaner::OnContactBegin(Collider& other) {
    SetIsPatternCleanerActive(true);
    if (!IsCheckLayer(other) || needProgress == 1) return;
    const Vec2 animal = other.Bounds().center();
    // With the target at 0.3, an animal closer to the point at 0.31 than to the cleaner counts as
    // ahead and raises the target to 0.31. Otherwise a moving cleaner stops.
    if (Distance(object().Position(), animal) > Distance(path->GetPointAt(needProgress + SPEED), animal)) {
        SetNeedProgress(needProgress + SPEED);
    } else if (isMove) {
        Halt();
    }
}

}  // namespace zimblora
