/*
 * Fades a footprint by timer and tween, then returns it to its pool.
 */
#include "mechanics/animals/animals_step.h"

#include "framework/images/sprite_textures_controller.h"
#include "framework/level/games_general.h"

namespace zimblora {

void AnimalsStep::OnCreate() { SpriteTexturesController::ChangeTextures(selfSprite->object()); }

void AnimalsStep::StartFadeOut() {
    // With the defaults, 5 seconds of waiting and 3 of fading, a print lasts 8 seconds.
    if (delayFadeTime != kNeverFades) Invoke("FadeOut", delayFadeTime);
}

void AnimalsStep::FadeOut() {
    tween::ValueTo(
        object(),
        {.from = 1, .to = 0, .time = fadeTime, .onUpdate = "OnFadeUpdate", .onComplete = "OnFadeComplete"});
}

void AnimalsStep::OnFadeComplete() {
    // Restores full opacity, or the next use would begin invisible.
    OnFadeUpdate(1);
    ReturnToPool();
}

ObjectPoolItem& AnimalsStepController::getNewObject() {
    ObjectPoolItem& footprint = ObjectPoolController::getNewObject();
    footprint.object().SetParent(&LetterPicture());
    return footprint;
}

}  // namespace zimblora
