#pragma once

namespace zimblora {

enum class GAMES_LANGUAGES { none, ru, en };

// The language of the build. Each executable links one definition of it, from app/language.cpp.
extern const GAMES_LANGUAGES DEFAULT_LANGUAGE;

}  // namespace zimblora
