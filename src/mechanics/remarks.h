#pragma once

#include <initializer_list>

#include "framework/audio/audio_controller.h"

namespace zimblora {

// Says the phrase a moment after a sound effect, unless a voice is speaking.
void Remark(VOICE_TYPE phrase);

// What is said at a catch.
struct CatchPhrase {
    std::vector<VOICE_TYPE> sentence;           // its parts, one after the other
    VOICE_TYPE alternative = VOICE_TYPE::NONE;  // said instead in 30 catches of 100
};

void Say(const CatchPhrase& phrase);
// Nothing while a voice is speaking. The sentence drops whatever was still waiting to be said.
void SayIfQuiet(const CatchPhrase& phrase);

}  // namespace zimblora
