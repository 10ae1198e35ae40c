#pragma once

#include "mechanics/falling/falling_controller.h"
#include "mechanics/patterns/pattern.h"

namespace zimblora {

// The step at a point of the drops game.
class FallingDropPoint : public Pattern {
public:
    Ref<BezierPath> flowPath;  // down which a drop flows from here
};

// Drops one item at a time onto the first point that is not coloured yet, until all are.
class FallingDropController : public FallingController {
public:
    float fallingSpeed = 350;
    Vec2 nextFallDelay{1.5f, 2};

    void StartFall() override;

protected:
    FallingItems* GenerateOneItem(SceneObject& pointGO) override;
    void OnItemFallDownComplete(FallingItems& item) override { FallNext(item); }
    virtual void OnPatternShowStart(Pattern& step);

private:
    // Two reports of one fall still bring one item.
    void FallNext(FallingItems&) { Reinvoke("StartFall", random::Float(nextFallDelay)); }
    void OnItemDestroy(FallingItems& item);
    void OnPatternShowComplete(Pattern& step);

    std::vector<Ref<Pattern>> list_Pattern;  // not fully shown yet
    bool isFallFirstItem = true;
};

}  // namespace zimblora
