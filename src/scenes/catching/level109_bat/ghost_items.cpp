/*
 * Answers taps on the toys. The boiler and pumpkin play their animation, whose tags set off the
 * sounds; the broom flies its path once and is destroyed at the end.
 */
#include "scenes/catching/level109_bat/ghost_items.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/level/games_general.h"

namespace zimblora {
namespace {

constexpr float kFlightTime = 12;
constexpr float kHandleHeading = 45;  // as the broom is drawn

}  // namespace

void Level109_GhostItem::OnBegin() {
    CatchingAnimalItem::OnBegin();
    SpriteTexturesController::ChangeMaterials(*selfAnim);
}

void Level109_GhostItem::OnTouch() {
    // A tap during the animation is ignored, so it runs to its end before it can start again.
    if (selfAnim->IsPlaying()) return;
    selfAnim->OnUserTrigger = {this, &Level109_GhostItem::OnAnimUserDelegate};
    selfAnim->Play("Play");
}

void Level109_GhostItem::OnAnimUserDelegate(const std::string& tag) {
    if (tag == "Boiler") Audio().PlaySoundEffect(SOUND_TYPE::BOIL);
    if (tag == "Pumpkin") Audio().PlaySoundEffect(SOUND_TYPE::PUMPKIN);
}

void Level109_GhostItemBroom::SetStartPosition() {
    Level109_GhostItem::SetStartPosition();
    object().SetAngle(random::Whole(0, 360));
}

void Level109_GhostItemBroom::OnTouch() {
    // The level leaves touched items watched, so the broom withdraws itself; otherwise a second
    // tap would start another flight.
    DragService().RemoveWatchObject(object());
    Audio().PlaySoundEffect(SOUND_TYPE::ITEM_MOVE);
    // The tween runs on the drawing, but its handlers belong to the item, hence the listener.
    tween::ValueTo(selfAnim->object(), {.from = 0,
                                        .to = 1,
                                        .time = kFlightTime,
                                        .ease = Ease::easeInSine,
                                        .onUpdate = "OnMoveUpdate",
                                        .onComplete = "OnMoveComplete",
                                        .listener = object()});
}

void Level109_GhostItemBroom::OnMoveUpdate(float progress) {
    constexpr float kRounding = 0.001f;  // under a turned parent, standing still is not exact
    SceneObject& broom = selfAnim->object();
    const Vec3 point = path->GetPointAt(progress);
    // Taken before the broom is moved, or the step would be nothing. A step heading 45 degrees
    // gives angle 0.
    const Vec2 step = point - broom.Position();
    broom.SetPosition(point);
    if (glm::length(step) > kRounding) broom.SetAngle(Heading(step) - kHandleHeading);
}

}  // namespace zimblora
