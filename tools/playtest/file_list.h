#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/resources.h"
#include "playtest/scene_files.h"

namespace zimblora {

// Which files each scene reads in a play, to hold them against the lists: a file that a scene read and its
// list lacks would have to be fetched while the scene runs. What the loading scene reads is the scene's that
// it loads.
class FileList {
public:
    // Listens to `resources` for as long as it lives.
    explicit FileList(Resources& resources);
    FileList(const FileList&) = delete;
    ~FileList();

    // "Letter_1A: Sounds/Effects/bell_7.ogg" for each file read that its scene's list lacks.
    std::vector<std::string> Unlisted(const SceneFiles& lists) const;

private:
    Resources& resources_;
    std::map<std::string, std::set<std::string>> files_;
};

}  // namespace zimblora
