#pragma once

#include "mechanics/falling/falling_controller.h"

namespace zimblora {

// Drops all the covers at once, then has them knocked off in the order of the strokes.
class FallingHidenController : public FallingController {
public:
    int objectAllocationFrom = 0;  // the first cover that may hide something

    void StartFall() override;

    HEARS(FallingController, ShowHelp)

protected:
    void ObjectAllocation() override;
    void OnItemFallStartComplete(FallingItems& cover) override;
    void OnItemFallDownStart(FallingItems& cover) override;
    void OnItemFallDownComplete(FallingItems& cover) override;

private:
    void ShowHelpInvoke();
    void ShowHelp();

    int leafStartPosCount = 0;  // covers that have landed
    bool isFirtstHelpShow = true;
};

}  // namespace zimblora
