#pragma once

#include "framework/flow/camera_fade_controller.h"
#include "mechanics/letters/animals_name_generator.h"

namespace zimblora {

// A level whose letter begins no word, so the animal's own line is the whole greeting.
template <class General>
class WithOwnGreeting : public General {
protected:
    float SayHello() override {
        Audio().PlayVoice(VOICE_TYPE::HELLO, {.delay = CameraFadeController::timeCameraFade});
        return Audio().QueueVoice(SceneLetter().GetVoiceMyNameStr());
    }
};

// Likewise, and the child is asked to repeat only the letter's name, not its sound.
template <class General>
class WithOwnGreetingAndReminder : public WithOwnGreeting<General> {
protected:
    float SayRepeat(float delay) override {
        Audio().QueueVoice(VOICE_TYPE::REPEAT, delay);
        Audio().QueueVoice(VOICE_TYPE::LETTER);
        Audio().QueueVoice(SceneLetter().GetVoiceLetterStr());
        Audio().QueueVoice(VOICE_TYPE::TRUE, General::kTimeToRepeat);
        return Audio().QueueVoice(VOICE_TYPE::NEXT_LETTER) + Audio().GetVoiceLength(VOICE_TYPE::NEXT_LETTER);
    }
};

}  // namespace zimblora
