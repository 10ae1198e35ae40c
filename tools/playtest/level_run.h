#pragma once

#include "playtest/session.h"

namespace zimblora {

enum class Player { careful, toddler };

struct LevelRunOptions {
    Player player = Player::careful;
    unsigned seed = 1;                                      // of the toddler's whims
    std::function<void(const std::string& name)> onMoment;  // "1-greeting" to "5-bonus", each once
    std::function<void()> onFrame;
};

struct LevelResult {
    std::string scene;
    std::string failure;  // "" when all went well
    double seconds = 0;
    int painted = 0;  // percent, during the praise
    std::size_t errors = 0;

    // "Letter_13L ok game_s=94.2 painted=100 errors=0"
    std::string Line() const;
};

// Has a game that was just started load that level instead of the menu.
void OpenAt(const std::string& scene);

// Waits for the level to open, and plays it until the loading scene is on its way to the next, or until the
// session is stopped. Once the level is played it resumes the session.
LevelResult PlayLevel(Session& session, const std::string& scene, const LevelRunOptions& options);

}  // namespace zimblora
