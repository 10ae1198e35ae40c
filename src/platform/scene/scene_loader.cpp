#include "platform/scene/scene_loader.h"

#include "platform/engine.h"

namespace zimblora {

SceneLoader::SceneLoader(std::vector<SceneEntry> scenes) : scenes_(std::move(scenes)) {
    if (!scenes_.empty()) Load(scenes_.front().name);
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    return pending_ = std::make_shared<SceneLoad>(SceneLoad{.scene = name});
}

void SceneLoader::Step() {
    if (!pending_) return;
    // A scene is code, built when it opens behind the fade; only its files may have to be fetched ahead.
    if (engine().resources.sceneFiles(pending_->scene) != Resources::Files::here) return;
    pending_->progress = SceneLoad::kReady;
    if (!pending_->allowSceneActivation) return;

    const auto load = std::move(pending_);
    const auto entry = std::ranges::find(scenes_, load->scene, &SceneEntry::name);
    if (entry == scenes_.end()) return log::Error("There is no scene " + load->scene);
    load->progress = 1;
    engine().ClearScene();
    activeName_ = entry->name;
    activeIndex_ = static_cast<int>(entry - scenes_.begin());
    engine().world.Build(entry->build);
}

}  // namespace zimblora
