/*
 * Brings the chicken in once the penguin is in place, and gives each snowflake its way out.
 */
#include "scenes/hidden/level17_penguin/level17.h"

namespace zimblora {

void Level17_General::OnAnimalsStartPositionComplete() {
    FallingHidenGeneral::OnAnimalsStartPositionComplete();
    // An active chicken has already flown in and must not start again.
    if (!script_Level17_ChickenController->object().IsActiveSelf())
        script_Level17_ChickenController->MoveToStartPos();
}

FallingItems* Level17_SnowflakeController::GenerateOneItem(SceneObject& pointGO) {
    auto& flake = dynamic_cast<Level17_Snowflake&>(*FallingHidenController::GenerateOneItem(pointGO));
    flake.fallPos = NextSidePoint(flake);
    return &flake;
}

}  // namespace zimblora
