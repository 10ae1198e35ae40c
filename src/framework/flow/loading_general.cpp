#include "framework/flow/loading_general.h"

#include "framework/config/config_main.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/flow/scale_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/text.h"
#include "mechanics/letters/generate_available_letter.h"
#include "mechanics/letters/plane_texture_controller.h"
#include "platform/render/activity_indicator.h"

namespace zimblora {
namespace {

bool LoadAtlas(const std::string& name) {
    return SpriteTexturesController::LoadTexture(name, SpriteTexturesController::kAtlasFolder) != nullptr;
}

void PreloadMenu() {
    const std::string menu = kMainMenuScene;
    LoadAtlas(menu + "_GameButtons01-" + ConfigMain::CurrentLanguage());
    LoadAtlas(menu + "_GameButtons02-" + ConfigMain::CurrentLanguage());
    LoadAtlas(menu + "_General");
    LoadAtlas(menu + "_Line");
}

void PreloadLevel(const GameSceneController& level) {
    SpriteTexturesController::LoadTexture(level.ImgBg(), "Images/Bg");
    LoadAtlas(level.ArtName() + "_Atlas");

    // In English a letter's atlas is named after the letter, not the scene.
    const int digit = level.LangId() - GameSceneController::kFirstDigit;
    std::string name = level.ArtName();
    if (!ConfigMain::IsRussian()) {
        name = "Level_" +
               (digit >= 0
                    ? TwoDigits(digit)
                    : GenerateAvailableLetter::GetLetters(GAMES_LANGUAGES::en)[level.LangId() - 1].strText);
    }
    if (!LoadAtlas(name + "_AtlasLetter_" + ConfigMain::CurrentLanguage()))
        LoadAtlas("Number_" + TwoDigits(digit) + "_Atlas");
}

}  // namespace

void Loading_General::GoTo(std::string sceneName) {
    SpriteTexturesController::removeAllTextures();
    sceneToLoad = std::move(sceneName);
    engine().scenes.Load(kLoadingScene);
}

void Loading_General::OnCreate() {
    if (const float fit = ScaleController::ScreenFit(); fit < 1) {
        abcPlane->localScale = Vec2(fit);
        backGo->SetActive(true);
    }
    SpriteTexturesController::removeAllTextures();
}

void Loading_General::OnBegin() {
    startTime = engine().clock.time;
    CameraFadeController::CameraFadeOut();
    Invoke("Loading", CameraFadeController::timeCameraFade);
}

void Loading_General::OnDispose() { ActivityIndicator::Stop(); }

void Loading_General::Loading() {
    if (!ConfigMain::GetLevelStructBySceneName(sceneToLoad)) sceneToLoad = kMainMenuScene;
    StartRoutine(Load());
}

Routine Loading_General::Load() {
    ActivityIndicator::Start(ActivityIndicator::Style::inversedLarge);
    co_await NextFrame{};
    LoadTexture();
    async = engine().scenes.LoadAsync(sceneToLoad);
    async->allowSceneActivation = false;
    StartRoutine(LoadingLevel());
}

Routine Loading_General::LoadingLevel() {
    while (async->progress < SceneLoad::kReady) co_await NextFrame{};
    const auto shown = static_cast<float>(engine().clock.time - startTime);
    CameraFadeController::CameraFadeIn(
        {.delay = std::max(delayTime - shown, 0.f), .listener = object(), .onComplete = "ActivateScene"});
}

void Loading_General::LoadTexture() {
    if (std::exchange(isTextureLoaded, true)) return;
    const GameSceneController* level = ConfigMain::GetLevelStructBySceneName(sceneToLoad);
    level ? PreloadLevel(*level) : PreloadMenu();
}

void BuildLoadingScene() {
    SceneObject& root = NewObject(kLoadingScene);
    auto& loading = root.Add<Loading_General>();
    root.Add<StartUp>();
    loading.abcPlane = PlaneTextureController::AddTo(root.AddChild("Picture"),
                                                     {.pngName = "Loading", .isUseLangPrefix = true});
    loading.backGo = root.AddChild("Backdrop", {0, 0, 10});
    PlaneTextureController::AddTo(*loading.backGo, {.pngName = "LoadingBack"});
    loading.backGo->SetActive(false);
}

}  // namespace zimblora
