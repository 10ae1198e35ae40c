/*
 * Chooses between a phrase's alternative and its full sentence, and hands the voices to the audio
 * controller in order.
 */
#include "mechanics/remarks.h"

namespace zimblora {
namespace {

constexpr float kRemarkDelay = 0.15f;

bool SaysAlternative(const CatchPhrase& phrase) {
    if (phrase.alternative == VOICE_TYPE::NONE || random::Percent() >= 30) return false;
    Audio().PlayVoice(phrase.alternative);
    return true;
}

void SaySentence(const CatchPhrase& phrase) {
    bool isFirst = true;
    // The first part is played without stacking, and the later ones queue behind it.
    for (const VOICE_TYPE part : phrase.sentence)
        Audio().PlayVoice(part, {.isAddToStack = !std::exchange(isFirst, false)});
}

}  // namespace

void Remark(VOICE_TYPE phrase) {
    if (!Audio().IsVoicePlayNow()) Audio().PlayVoice(phrase, {.delay = kRemarkDelay});
}

void Say(const CatchPhrase& phrase) {
    if (!SaysAlternative(phrase)) SaySentence(phrase);
}

void SayIfQuiet(const CatchPhrase& phrase) {
    // A chosen alternative returns before the fade, so it leaves waiting voices alone.
    if (Audio().IsVoicePlayNow() || SaysAlternative(phrase)) return;
    Audio().FadeOut(VOICE_TYPE::ALL);
    SaySentence(phrase);
}

}  // namespace zimblora
