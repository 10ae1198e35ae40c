#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/motion/side_position_generation.h"

namespace zimblora {

// For covers that come or go by the four sides of the view in turn.
class SidesInTurnController : public FallingHidenController {
public:
    using SIDE_POSITION = SidePositionGeneration::SIDE_POSITION;

    SIDE_POSITION sideNum = SIDE_POSITION::top;  // of the next cover

protected:
    // A place for the cover beyond the next side, clear of the covers made so far.
    Vec3 NextSidePoint(const FallingItems& cover);
};

}  // namespace zimblora
