/*
 * Puts together the spoken phrases of a level from the scene's letter or number and the language.
 * PlayVoice opens a sequence and QueueVoice adds to it, so the order of the calls is the order of
 * speech. The returned seconds time the next step in AnimalsNameGeneration and OnLevelComplete, so
 * an override must return a time that covers its own phrases.
 */
#include "framework/config/config_main.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/level/games_general.h"
#include "mechanics/letters/animals_name_generator.h"

namespace zimblora {

using enum VOICE_TYPE;

// The first phrase waits for the camera fade. Russian names the sound where other languages name
// the letter, and numbers have neither.
float GamesGeneral::SayHello() {
    const AnimalsNameGenerator& letter = SceneLetter();
    Audio().PlayVoice(HELLO, {.delay = CameraFadeController::timeCameraFade});
    if (!letter.IsLetter()) {
        Audio().QueueVoice(MY_NUMBER);
    } else if (ConfigMain::IsRussian()) {
        Audio().QueueVoice(letter.GetVoiceMyNameStr());
        Audio().QueueVoice(MY_SOUND);
        Audio().QueueVoice(letter.GetVoiceSoundStr());
    } else {
        Audio().QueueVoice(letter.GetVoiceMyNameStr());
        Audio().QueueVoice(MY_LETTER);
        Audio().QueueVoice(letter.GetVoiceLetterStr());
        Audio().QueueVoice(letter.GetVoiceLetterStr(), 0.5f);
    }
    return Audio().QueueVoice(letter.GetVoiceLetterAndNameStr(), 0.3f);
}

void GamesGeneral::SetHelpTimer() {
    if (isLevelComplete) return;
    // Sets the next round before anything can return, so the help goes on even if a voice is
    // playing now. With TIME_HELP at 5 it tries again after 6 seconds, and completing the level
    // ends the chain.
    ResetHelpTimer(TIME_HELP + 1);
    if (Audio().IsVoicePlayNow()) return;
    random::Percent() > 50 ? Audio().PlayVoice(PLAY) : Audio().PlayVoice(SceneLetter().GetVoiceTask());
}

float GamesGeneral::VoiceLevelComplete() {
    Audio().FadeOut(ALL);
    Audio().PlayVoice(TRUE);
    Audio().QueueVoice(PAINT_READY);
    if (SceneLetter().IsLetter()) {
        Audio().QueueVoice(ConfigMain::IsRussian() ? PAINT_LETTER : PAINT_READY_LETTER);
    } else {
        Audio().QueueVoice(ConfigMain::IsRussian() ? PAINT_NUMBER : PAINT_READY_NUMBER);
    }
    return Audio().QueueVoice(SceneLetter().GetVoiceLetterStr());
}

float GamesGeneral::SayRepeat(float delay) {
    const AnimalsNameGenerator& letter = SceneLetter();
    Audio().QueueVoice(REPEAT, delay);
    Audio().QueueVoice(letter.IsLetter() ? LETTER : NUMBER);
    Audio().QueueVoice(letter.GetVoiceLetterStr());
    if (letter.IsLetter()) {
        Audio().QueueVoice(SOUND, 0.5f);
        Audio().QueueVoice(letter.GetVoiceSoundStr());
    }
    // The pause before this praise is the child's time to repeat the letter. The length of the
    // praise is added below so that the level does not move on in the middle of it.
    const float end = Audio().QueueVoice(TRUE, kTimeToRepeat);
    return end + Audio().GetVoiceLength(TRUE);
}

float GamesGeneral::SayWhoNext(float delay) {
    const VOICE_TYPE next = SceneLetter().isNextLetter ? NEXT_LETTER : NEXT_NUMBER;
    Audio().PlayVoice(TRUE);
    const float end = Audio().QueueVoice(next, delay);
    return end + Audio().GetVoiceLength(next);
}

}  // namespace zimblora
