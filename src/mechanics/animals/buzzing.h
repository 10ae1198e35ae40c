/*
 * Adds a buzz to the animal it is built on, kept alive by repeated calls to Move.
 */
#pragma once

#include "framework/audio/audio_controller.h"

namespace zimblora {

// A character that buzzes while it moves.
template <class Animal>
class Buzzing : public Animal {
public:
    bool Move() override {
        PlayBeeSound();
        return Animal::Move();
    }

    HEARS(Animal, StopBeeSound)

protected:
    void PlayBeeSound() {
        if (!Audio().IsSoundPlayNow(SOUND_TYPE::BEE)) Audio().PlaySoundEffect(SOUND_TYPE::BEE);
        // Each call postpones the stop, which comes 0.1 seconds after the last one.
        this->Reinvoke("StopBeeSound", 0.1f);
    }

private:
    void StopBeeSound() { Audio().FadeOut(SOUND_TYPE::BEE); }
};

}  // namespace zimblora
