#pragma once

#include "mechanics/animals/animals_animation_general.h"
#include "mechanics/motion/fall_down_object.h"

namespace zimblora {

// Flies its object into an animal's mouth, to be eaten, or refused and dropped.
class AnimalsEat final : public Behaviour {
public:
    using actionAnimalsEat = Event<SceneObject&>;

    actionAnimalsEat OnAnimalEatComplete;                              // the food has reached the mouth
    FallDownObject::actionFallDownObject OnAnimalEatFallDownStart;     // replaces the spoken refusal
    FallDownObject::actionFallDownObject OnAnimalEatFallDownComplete;  // takes over the fallen food
    bool isDestroyItem = true;
    bool isDestroyScript = true;
    bool isAnimalEatAnim = true;
    bool isFoodFallDown = false;  // the animal refuses it
    Vec2 fallDownScale{0.35f};

    void OnEat(AnimalsAnimationGeneral& animal);
    // Made on first use, with the two fall events as they are then.
    FallDownObject& Script_FallDownObject();

    HEARS(Behaviour, OnEatComplete)

private:
    void OnEatComplete();
    void Refuse();

    Ref<AnimalsAnimationGeneral> script_Animals;
    Ref<FallDownObject> script_FallDownObject;
};

}  // namespace zimblora
