/*
 * Draws places beyond the sides of the view in turn, each tested against the covers in list_Items.
 */
#include "mechanics/hidden/sides_in_turn_controller.h"

#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr float kLeastGap = 50;

}  // namespace

Vec3 SidesInTurnController::NextSidePoint(const FallingItems& cover) {
    const SIDE_POSITION side = sideNum;
    // The turn moves on before the draw, wrapping from the last side to the first.
    sideNum = static_cast<SIDE_POSITION>((static_cast<int>(side) + 1) % SidePositionGeneration::kSides);
    const auto draw = [&] {
        return SidePositionGeneration::GetRndSidePos(side, cover.selfSprite->Size(), cover.object().Z());
    };
    const auto gap = [this](Vec3 place) {
        // Starting from kLeastGap caps the result, so an empty list yields the full 50.
        float nearest = kLeastGap;
        for (const auto& other : list_Items)
            nearest = std::min(nearest, Distance(place, other->object().Position()));
        return nearest;
    };
    return DrawUntil(draw, gap, kLeastGap);
}

}  // namespace zimblora
