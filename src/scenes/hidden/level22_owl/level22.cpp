/*
 * Gives a star a new image just before each fall begins, and counts a little animal before the
 * inherited tap handling runs.
 */
#include "scenes/hidden/level22_owl/level22.h"

#include "framework/hud/text_counter_controller.h"
#include "framework/util/text.h"

namespace zimblora {

void Level22_Star::StartFall(float speed, float delay) {
    selfSprite->SetImage(AnyVariant("star_", 3));
    FallingHidenItem::StartFall(speed, delay);
}

void Level22_LittleAnimal::OnTap() {
    TextCounterController::instance->IncreaseCount();
    FallingHidenObjectDinamic::OnTap();
}

}  // namespace zimblora
