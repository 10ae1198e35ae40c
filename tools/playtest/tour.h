#pragma once

#include "playtest/finger.h"
#include "playtest/level_run.h"

namespace zimblora {

// The levels of this language, in the order in which they follow each other.
std::vector<std::string> LevelsInOrder();

// Waits for the menu, and sends the rate prompt away if it comes. False when the menu is not to be had.
bool ArriveAtMenu(Session& session, Finger& finger);
void TapFirstTile(Finger& finger);

// From a cold start through the menu's first tile, every level, the first one again and back to the menu.
// Each level is reported, and last the tour as a whole. It stops where the game goes no further.
void PlayTour(Session& session, const LevelRunOptions& options,
              const std::function<void(const LevelResult&)>& report);

}  // namespace zimblora
