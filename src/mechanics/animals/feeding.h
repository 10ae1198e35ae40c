#pragma once

#include "framework/audio/voice_defines.h"
#include "mechanics/animals/animals_eat.h"

namespace zimblora {

struct Helping {
    bool isRefused = false;
    VOICE_TYPE refusal = VOICE_TYPE::NONE;  // said with the sound of failure, in place of the usual phrase
};

// The food flies to the main animal's mouth. Its other options may be set on what this returns.
AnimalsEat& FeedMainAnimal(SceneObject& food, const Helping& helping = {});

// The sound of failure, and the phrase unless a voice is speaking.
void SayRefusal(VOICE_TYPE phrase);

// Trash is not even offered: it falls from where it lies.
FallDownObject& DropAsTrash(SceneObject& trash, Vec2 size);

}  // namespace zimblora
