#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/services/resources.h"

namespace zimblora {

// Which files each scene reads, so that a backend that fetches them can have them before the scene opens.
// What the loading scene reads is the scene's that it loads.
class FileList {
public:
    // Listens to `resources` for as long as it lives.
    explicit FileList(Resources& resources);
    FileList(const FileList&) = delete;
    ~FileList();

    // Adds the lists to those that the JSON file already holds.
    bool AddTo(const std::string& file) const;

private:
    Resources& resources_;
    std::map<std::string, std::set<std::string>> files_;
};

}  // namespace zimblora
