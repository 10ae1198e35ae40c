#pragma once

#include "framework/config/level_table.h"
#include "platform/engine.h"

namespace zimblora {

class PlaneTextureController;

inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kMainMenuScene = "MainMenu";

// The scene between any two others. It decodes the next one's images while the child looks at a picture.
class Loading_General final : public Behaviour {
public:
    static inline std::string sceneToLoad;  // "" is the menu

    // Leaves the running scene, which has faded to black, for that one.
    static void GoTo(std::string sceneName);

    Ref<PlaneTextureController> abcPlane;
    Ref<SceneObject> backGo;  // shows around the picture on narrow screens

    void OnCreate() override;
    void OnBegin() override;
    void OnDispose() override;
    HEARS(Behaviour, Loading, ActivateScene)

private:
    static constexpr float delayTime = 4;  // the least time before the closing fade

    void Loading();
    Routine Load();
    Routine LoadingLevel();
    void ActivateScene() { async->allowSceneActivation = true; }

    std::shared_ptr<SceneLoad> async;
    double startTime = 0;
};

// The atlases that the loading scene decodes ahead for the menu.
std::vector<std::string> MenuAtlases();

// The pictures that the loading scene decodes ahead for a level: its background, its atlas, and its letter's
// atlas under the first of the names that it may be baked under.
struct LevelArt {
    std::string background;  // in "Images/Bg"
    std::string atlas;
    std::vector<std::string> letterAtlases;
};
LevelArt ArtOf(const GameSceneController& level);

// Marks the object with which the game starts.
class StartUp final : public Behaviour {};

void BuildLoadingScene();

}  // namespace zimblora
