#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zimblora {

struct SceneEntry {
    std::string name;
    std::function<void()> build;
};

// A load in the background. It stops at kReady until its activation is allowed.
struct SceneLoad {
    static constexpr float kReady = 0.9f;

    std::string scene;
    float progress = 0;
    bool allowSceneActivation = true;
};

// The scene list, and the change from one scene to the next between two frames. The first scene opens first.
class SceneLoader {
public:
    explicit SceneLoader(std::vector<SceneEntry> scenes);

    void Load(const std::string& name) { LoadAsync(name)->progress = SceneLoad::kReady; }
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    const std::string& ActiveName() const { return activeName_; }
    int ActiveIndex() const { return activeIndex_; }

    // Replaces the scene when a load is ready and allowed.
    void Step();

private:
    std::vector<SceneEntry> scenes_;
    std::shared_ptr<SceneLoad> pending_;
    std::string activeName_;
    int activeIndex_ = -1;
};

}  // namespace zimblora
