#pragma once

#include "platform/engine.h"

namespace zimblora {

// The paint's front on one stroke. It creeps towards its target, and never past its border.
class PatternCleaner final : public Behaviour {
public:
    using actionPatternCleanerEvent = Event<PatternCleaner&>;
    static constexpr float SPEED = 0.01f;  // the progress of one search step or one push

    actionPatternCleanerEvent
        OnPatternCleanerPathComplete;  // its target is the end; it may still be on its way
    int pathId = 0;

    const BezierPath& Path() const { return *path; }
    void SetPath(BezierPath& stroke);
    bool IsPatternCleanerActive() const { return isPatternCleanerActive; }
    void SetIsPatternCleanerActive(bool isActive);
    float CurProgress() const { return curProgress; }
    float NeedProgress() const { return needProgress; }
    // The target only ever grows.
    void SetNeedProgress(float progress);
    float Border() const { return border; }
    void SetBorder(float progress);
    bool IsPathComplete() const { return isPathComplete; }
    // Looks only forwards.
    float GetProgressByPos(Vec2 point) const;

    // An animal that stands ahead of it draws it along.
    void OnContactBegin(Collider& other) override;
    void OnContactStay(Collider& other) override { OnContactBegin(other); }
    HEARS(Behaviour, OnProgressStart, OnProgressUpdate, OnProgressComplete)

private:
    static bool IsCheckLayer(const Collider& other);
    void MoveToPoint();
    void Creep();
    void Halt();
    void OnProgressStart() { isMove = true; }
    void OnProgressUpdate(float progress);
    void OnProgressComplete();

    Ref<BezierPath> path;
    bool isPatternCleanerActive = false;
    float curProgress = 0;
    float needProgress = 0;
    float border = 0;
    bool isPathComplete = false;
    bool isMove = false;
};

}  // namespace zimblora
