#include "scenes/hidden/level17_penguin/level17.h"

#include <limits>

#include "framework/util/useful_features.h"
#include "mechanics/motion/fall_down_object.h"

namespace zimblora {
namespace {

constexpr float kLeastClearance = 50;
constexpr int kSides = 4;

}  // namespace

void Level17_General::OnAnimalsStartPositionComplete() {
    FallingHidenGeneral::OnAnimalsStartPositionComplete();
    if (!script_Level17_ChickenController->object().IsActiveSelf())
        script_Level17_ChickenController->MoveToStartPos();
}

FallingItems* Level17_SnowflakeController::GenerateOneItem(SceneObject& pointGO) {
    auto& flake = dynamic_cast<Level17_Snowflake&>(*FallingHidenController::GenerateOneItem(pointGO));
    flake.fallPos = DrawUntil(
        [&] {
            return SidePositionGeneration::GetRndSidePos(sideNum, flake.selfSprite->Size(),
                                                         flake.object().Z());
        },
        [this](Vec3 place) { return Clearance(place); }, kLeastClearance);
    sideNum = static_cast<SIDE_POSITION>((static_cast<int>(sideNum) + 1) % kSides);
    return &flake;
}

float Level17_SnowflakeController::Clearance(Vec2 place) const {
    float nearest = std::numeric_limits<float>::max();
    for (const auto& flake : list_Items)
        nearest = std::min(nearest, Distance(flake->object().Position(), place));
    return nearest;
}

void Level17_Snowflake::FallObjectDown() {
    FallDownObject& flight = FallDownObject::Of(object()).Tossed();
    flight.OnFallDownObjectComplete = {this, &Level17_Snowflake::OnFallDownObjectComplete};
    flight.FallDown(fallPos);
}

}  // namespace zimblora
