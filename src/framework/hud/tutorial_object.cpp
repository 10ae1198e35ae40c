/*
 * Runs the hand as a loop of tweens, each naming the method that follows: the fade leads to Move,
 * Move to OnMoveComplete, and that back to Move.
 */
#include "framework/hud/tutorial_object.h"

#include "framework/images/sprite_textures_controller.h"

namespace zimblora {

void TutorialObject::OnCreate() { SpriteTexturesController::ChangeTextures(object()); }

void TutorialObject::Show(Ref<SceneObject> target) {
    // The hand returns here each round, so it must be placed before Show.
    startPos = object().Position();
    endPosObject = target;
    if (!target) return Hide();
    OnColorUpdate(0);
    object().SetActive(true);
    tween::ValueTo(
        object(),
        {.from = 0, .to = 1, .time = 0.5f, .onUpdate = "OnColorUpdate", .onComplete = "OnShowComplete"});
}

void TutorialObject::Hide() {
    // Without this the loop would go on.
    tween::Stop(object());
    object().SetActive(false);
}

void TutorialObject::Move() {
    // The target is read afresh each round, so the hand follows one that has moved.
    if (!endPosObject) return Hide();
    tween::MoveTo(object(), {.x = endPosObject->X(),
                             .y = endPosObject->Y(),
                             .speed = 200,
                             .delay = 1,
                             .ease = Ease::linear,
                             .onComplete = "OnMoveComplete"});
}

void TutorialObject::OnMoveComplete() {
    tween::MoveTo(object(),
                  {.x = startPos.x, .y = startPos.y, .speed = 450, .delay = 2, .onComplete = "Move"});
}

}  // namespace zimblora
