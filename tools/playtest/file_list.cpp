#include "playtest/file_list.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/flow/loading_general.h"
#include "platform/engine.h"

namespace zimblora {
namespace {

std::string SceneOfRead() {
    const std::string& active = engine().scenes.ActiveName();
    if (active != kLoadingScene) return active;
    return Loading_General::sceneToLoad.empty() ? kMainMenuScene : Loading_General::sceneToLoad;
}

}  // namespace

FileList::FileList(Resources& resources) : resources_(resources) {
    resources_.onRead = [this](const std::string& file) { files_[SceneOfRead()].insert(file); };
}

FileList::~FileList() { resources_.onRead = nullptr; }

bool FileList::AddTo(const std::string& file) const {
    auto lists = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (!lists.is_object()) lists = nlohmann::json::object();
    for (const auto& [scene, files] : files_) {
        std::set<std::string> all = files;
        if (lists[scene].is_array()) {
            for (const auto& known : lists[scene]) {
                if (known.is_string()) all.insert(known.get<std::string>());
            }
        }
        lists[scene] = all;
    }
    std::ofstream out(file);
    out << lists.dump(1) << '\n';
    return static_cast<bool>(out);
}

}  // namespace zimblora
