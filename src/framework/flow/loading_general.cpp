/*
 * Takes the game from one scene to the next by way of a loading scene. GoTo notes the target and
 * opens that scene, which uncovers itself, waits for the target's files, decodes its pictures one
 * step a frame and loads it in the background. Once the load is ready, the screen is covered again
 * and only then is the new scene let in. The target's name is shared by these steps and may be
 * replaced by the menu on the way.
 */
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

// The target's pictures, to be decoded one a frame, so that no frame holds the page up for long.
std::vector<std::function<void()>> Preloads(const std::string& scene) {
    // No level means the menu, so its atlases are listed instead.
    const GameSceneController* level = ConfigMain::GetLevelStructBySceneName(scene);
    std::vector<std::function<void()>> preloads;
    if (!level) {
        for (const std::string& atlas : MenuAtlases()) preloads.emplace_back([atlas] { LoadAtlas(atlas); });
        return preloads;
    }
    const LevelArt art = ArtOf(*level);
    // Each step holds its own copy of the names, because the steps run after this function has
    // returned.
    preloads.emplace_back([art] { SpriteTexturesController::LoadTexture(art.background, "Images/Bg"); });
    preloads.emplace_back([art] { LoadAtlas(art.atlas); });
    preloads.emplace_back([art] {
        // The names are alternatives in order of preference, and the first that loads ends the
        // search.
        for (const std::string& letter : art.letterAtlases) {
            if (LoadAtlas(letter)) break;
        }
    });
    return preloads;
}

}  // namespace

std::vector<std::string> MenuAtlases() {
    const std::string menu = kMainMenuScene;
    const std::string& language = ConfigMain::CurrentLanguage();
    return {menu + "_GameButtons01-" + language, menu + "_GameButtons02-" + language, menu + "_General",
            menu + "_Line"};
}

// For "Letter_6E" in English the position is 104, so the digit is 4 and the letter atlases are
// "Level_04_AtlasLetter_en" and then "Number_04_Atlas", while the main atlas stays
// "Level_06_Atlas". In Russian the first becomes "Level_06_AtlasLetter_ru". The level must exist
// in the current language, as its position is used as an index.
LevelArt ArtOf(const GameSceneController& level) {
    // In English a letter's atlas is named after the letter, not the scene.
    const int digit = level.LangId() - GameSceneController::kFirstDigit;
    std::string name = level.ArtName();
    if (!ConfigMain::IsRussian()) {
        // A digit below 0 marks a letter. Letter positions count from 1, hence the - 1 for the
        // index.
        name = "Level_" +
               (digit >= 0
                    ? TwoDigits(digit)
                    : GenerateAvailableLetter::GetLetters(GAMES_LANGUAGES::en)[level.LangId() - 1].strText);
    }
    return {.background = level.ImgBg(),
            .atlas = level.ArtName() + "_Atlas",
            .letterAtlases = {name + "_AtlasLetter_" + ConfigMain::CurrentLanguage(),
                              "Number_" + TwoDigits(digit) + "_Atlas"}};
}

void Loading_General::GoTo(std::string sceneName) {
    SpriteTexturesController::removeAllTextures();
    // This reads the name before the move below empties it. An empty name means the menu here, and
    // Loading makes the same choice for sceneToLoad.
    engine().resources.ChooseScene(sceneName.empty() ? kMainMenuScene : sceneName);
    sceneToLoad = std::move(sceneName);
    engine().scenes.Load(kLoadingScene);
}

void Loading_General::OnCreate() {
    // A fit below 1 shrinks the picture, and the backdrop is then switched on to go with it.
    if (const float fit = ScaleController::ScreenFit(); fit < 1) {
        abcPlane->localScale = Vec2(fit);
        backGo->SetActive(true);
    }
    SpriteTexturesController::removeAllTextures();
}

void Loading_General::OnBegin() {
    startTime = engine().clock.time;
    CameraFadeController::CameraFadeOut();
    // The work waits until the fade has had its time, and is called by method name.
    Invoke("Loading", CameraFadeController::timeCameraFade);
}

// Load starts the indicator and nothing in these steps stops it, so it runs until this scene goes.
void Loading_General::OnDispose() { ActivityIndicator::Stop(); }

void Loading_General::Loading() {
    // This catches an empty name and also a level that the current language lacks, such as
    // "Letter_4G" in English. From here on the target is a level or the menu.
    if (!ConfigMain::GetLevelStructBySceneName(sceneToLoad)) sceneToLoad = kMainMenuScene;
    StartRoutine(Load());
}

// The target's pictures are decoded, and the scene opens, only once every file that it reads is at hand:
// while they come the picture stays, and when they cannot come the game goes back to the menu instead.
Routine Loading_General::Load() {
    ActivityIndicator::Start(ActivityIndicator::Style::inversedLarge);
    co_await NextFrame{};
    for (;;) {
        const Resources::Files files = engine().resources.sceneFiles(sceneToLoad);
        if (files == Resources::Files::here) break;
        // The menu has nothing to fall back on, so it goes on waiting a frame at a time. Without
        // the second test the continue could repeat without ever giving up the frame.
        if (files == Resources::Files::unreachable && sceneToLoad != kMainMenuScene) {
            log::Error(sceneToLoad + " cannot have all its files, so the game goes back to the menu");
            sceneToLoad = kMainMenuScene;
            continue;
        }
        co_await NextFrame{};
    }
    for (const auto& preload : Preloads(sceneToLoad)) {
        preload();
        co_await NextFrame{};
    }
    async = engine().scenes.LoadAsync(sceneToLoad);
    // Activation is held back so that the new scene cannot appear before LoadingLevel has covered
    // the screen.
    async->allowSceneActivation = false;
    StartRoutine(LoadingLevel());
}

Routine Loading_General::LoadingLevel() {
    while (async->progress < SceneLoad::kReady) co_await NextFrame{};
    // Counted from OnBegin, so the time spent on files and decoding is part of it.
    const auto shown = static_cast<float>(engine().clock.time - startTime);
    // The fade waits for whatever is left of delayTime and starts at once if that has passed: with
    // 3 seconds wanted and 2 shown, it waits 1. This overload leaves the sound alone, unlike the
    // one that takes a listener first.
    CameraFadeController::CameraFadeIn(
        {.delay = std::max(delayTime - shown, 0.f), .listener = object(), .onComplete = "ActivateScene"});
}

// Builds the loading scene in code and hands its picture and backdrop to Loading_General, whose
// OnCreate uses both.
void BuildLoadingScene() {
    SceneObject& root = NewObject(kLoadingScene);
    auto& loading = root.Add<Loading_General>();
    root.Add<StartUp>();
    loading.abcPlane = PlaneTextureController::AddTo(root.AddChild("Picture"),
                                                     {.pngName = "Loading", .isUseLangPrefix = true});
    loading.backGo = root.AddChild("Backdrop", {0, 0, 10});
    PlaneTextureController::AddTo(*loading.backGo, {.pngName = "LoadingBack"});
    // Hidden by default; OnCreate shows it only when the picture has to shrink.
    loading.backGo->SetActive(false);
}

}  // namespace zimblora
