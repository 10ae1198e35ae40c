/*
 * A callback on the resources notes each file read under the scene it is for, and Unlisted later
 * holds those sets against the given lists.
 */
#include "playtest/file_list.h"

#include "framework/flow/loading_general.h"
#include "platform/engine.h"

namespace zimblora {
namespace {

std::string SceneOfRead() {
    const std::string& active = engine().scenes.ActiveName();
    if (active != kLoadingScene) return active;
    // With no scene named to load, the read counts as the main menu's.
    return Loading_General::sceneToLoad.empty() ? kMainMenuScene : Loading_General::sceneToLoad;
}

}  // namespace

FileList::FileList(Resources& resources) : resources_(resources) {
    resources_.onRead = [this](const std::string& file) { files_[SceneOfRead()].insert(file); };
}

// The callback holds `this`, so it must not outlive the object.
FileList::~FileList() { resources_.onRead = nullptr; }

std::vector<std::string> FileList::Unlisted(const SceneFiles& lists) const {
    std::vector<std::string> unlisted;
    for (const auto& [scene, files] : files_) {
        const std::set<std::string> listed = lists.Of(scene);
        for (const std::string& file : files) {
            if (!listed.contains(file)) unlisted.push_back(scene + ": " + file);
        }
    }
    return unlisted;
}

}  // namespace zimblora
