#pragma once

#include "mechanics/patterns/pattern_activator.h"
#include "mechanics/patterns/pattern_cleaner.h"

namespace zimblora {

struct PatternCleanerStruct {
    Ref<BezierPath> path;
    std::vector<Ref<SceneObject>> pointArr;  // a position at one of these means this path
};

// Makes a cleaner for each stroke of the letter and steers them. A path index of -1 does nothing.
class PatternCleanerController final : public Behaviour {
public:
    static inline Ref<PatternCleanerController> instance;

    Template<PatternCleaner> prefab_PatternCleaner;
    bool isActivateNextPathAuto = true;
    Ref<SceneObject> patternLetterContainerGO;  // holds the cover
    std::vector<PatternCleanerStruct> list_PatternPath;

    // At the object's place on its path. Null opens the last path to its end.
    void SetBorder(const SceneObject* objectGO);
    void SetBorder(float progress) { SetBorder(progress, GetCurrentPath()); }
    void SetBorder(float progress, int pathId);
    void MoveTo(Vec3 pos);
    void MoveTo(float progress) { MoveTo(progress, GetCurrentPath()); }
    void MoveTo(float progress, int pathId);
    void ActivatePath() { ActivatePath(GetCurrentPath()); }
    void ActivatePath(int pathId);
    // Fades the cover in.
    void PatternShow(float time);

    PatternCleaner* Cleaner(int pathId) const;
    PatternActivator* GetNearestPatternByPos(Vec2 pos) const;
    int GetPathByPoint(Vec2 point) const;
    // The first that is not complete.
    int GetCurrentPath() const;

    void OnBegin() override;

private:
    void GeneratePatternCleaner();
    void GeneratePatternList();
    void OnPatternCleanerPathComplete(PatternCleaner&);

    std::vector<Ref<PatternActivator>> list_PatternList;
    std::vector<Ref<PatternCleaner>> list_PatternCleaner;
};

}  // namespace zimblora
