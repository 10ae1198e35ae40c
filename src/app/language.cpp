// The one file in which the English and the Russian build differ.

#include "framework/config/language.h"

namespace zimblora {

const GAMES_LANGUAGES DEFAULT_LANGUAGE = GAMES_LANGUAGES::ZIMBLORA_LANGUAGE;

}  // namespace zimblora
