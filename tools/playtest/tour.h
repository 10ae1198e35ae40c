#pragma once

#include "playtest/level_run.h"

namespace zimblora {

// The levels of this language, in the order in which they follow each other.
std::vector<std::string> LevelsInOrder();

// From a cold start through the menu's first tile, every level, the first one again and back to the menu.
// Each level is reported, and last the tour as a whole. It stops where the game goes no further.
void PlayTour(Session& session, const LevelRunOptions& options,
              const std::function<void(const LevelResult&)>& report);

}  // namespace zimblora
