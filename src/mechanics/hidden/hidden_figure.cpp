/*
 * Prepares finds that play their own clips, and walks a tapped crab off along its heading.
 */
#include "mechanics/hidden/hidden_figure.h"

#include "framework/images/sprite_textures_controller.h"

namespace zimblora {
namespace {

constexpr float kCrabWalk = 2000;  // out of any view
constexpr float kCrabSpeed = 100;

}  // namespace

void HiddenFigure::OnBegin() {
    FallingHidenObjectDinamic::OnBegin();
    SpriteTexturesController::ChangeMaterials(*selfAnim);
}

void HiddenCrab::OnTap() {
    // Its walking direction is 90 degrees on from the object's angle, so a crab turned to 30 walks
    // along 120.
    const Vec2 end = Vec2(object().Position()) + kCrabWalk * UnitVector(object().Angle() + 90);
    tween::MoveTo(
        object(),
        {.x = end.x, .y = end.y, .speed = kCrabSpeed, .ease = Ease::linear, .onComplete = "OnMoveComplete"});
    selfAnim->Play("Play");
}

}  // namespace zimblora
