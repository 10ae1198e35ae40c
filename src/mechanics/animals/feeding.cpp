/*
 * Offers food to the main animal or rejects it with a sound and a phrase.
 */
#include "mechanics/animals/feeding.h"

#include "framework/level/games_general.h"
#include "mechanics/remarks.h"

namespace zimblora {

AnimalsEat& FeedMainAnimal(SceneObject& food, const Helping& helping) {
    auto& eat = food.Add<AnimalsEat>();
    // Set before OnEat, which reads it at once to open the mouth.
    eat.isFoodFallDown = helping.isRefused;
    // Having a listener here makes AnimalsEat skip its own spoken refusal.
    if (helping.refusal != VOICE_TYPE::NONE)
        eat.OnAnimalEatFallDownStart = {&food, [phrase = helping.refusal] { SayRefusal(phrase); }};
    eat.OnEat(MainAnimal());
    return eat;
}

void SayRefusal(VOICE_TYPE phrase) {
    Audio().PlaySoundEffect(SOUND_TYPE::FAILURE);
    Remark(phrase);
}

FallDownObject& DropAsTrash(SceneObject& trash, Vec2 size) {
    FallDownObject& fall = FallDownObject::Of(trash);
    fall.moveEaseType = Ease::easeInBack;
    fall.FallDown(size);
    SayRefusal(VOICE_TYPE::NO_EAT_TRASH);
    return fall;
}

}  // namespace zimblora
