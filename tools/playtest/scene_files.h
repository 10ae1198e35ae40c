#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/services/resources.h"

namespace zimblora {

// Every file that the game may read, by the scene that reads it, so that a backend that fetches its files can
// have all of a scene's before it opens. The lists come from the tables by which the game names its files:
// the level table's pictures and tunes, the alphabets' clips, and every variant of each phrase and effect.
// Paths are from the resources' root, of the files that are there, in the current language.
struct SceneFiles {
    std::set<std::string> boot;    // before the first scene: the type, the texts and the loading pictures
    std::set<std::string> levels;  // what any level may read: every phrase, effect and letter's name
    std::map<std::string, std::set<std::string>> scenes;  // what each scene reads besides

    // The files that `scene` may read, with those of the boot and, for a level, those of every level.
    std::set<std::string> Of(const std::string& scene) const;
    // As JSON: {"boot": [...], "levels": [...], "scenes": {"MainMenu": [...], ...}}.
    std::string Json() const;
};

// For the game that runs now, on its resources.
SceneFiles ListSceneFiles(const std::string& root);

}  // namespace zimblora
