/*
 * Keeps the game's settings in static state that is filled once, on first use, from the build's
 * language, the engine's settings and the saved preferences. The getters for the language, the
 * sound switches and the levels call OnInit first, so callers need no set-up order. Level lookups
 * go through the list filtered for the current language, and changed settings are written to the
 * preferences and saved at once.
 */
#include "framework/config/config_main.h"

#include <cctype>

#include "framework/config/localization.h"
#include "platform/engine.h"

namespace zimblora {
namespace {

constexpr const char* kMusicKey = "isPlayMusic";
constexpr const char* kVoiceKey = "isPlayVoice";
constexpr const char* kSfxKey = "isPlaySfx";

}  // namespace

void ConfigMain::OnInit() {
    // The flag is raised before the work because the steps below come back here: GetAnalyticsID
    // and InitLevelList both ask for the language, which calls OnInit. Without it they would
    // recurse without end.
    if (std::exchange(isInit, true)) return;
    // This must come first among the steps, as the analytics key and the level list are both
    // chosen by it.
    currentLanguage = GameLangEnumToString(DEFAULT_LANGUAGE);
    ANALYTICS_KEY = engine().settings.analyticsKey;
    ANALYTICS_KEY_EN = engine().settings.analyticsKeyEn;
    engine().analytics.Start(GetAnalyticsID());
    InitLevelList();
    Localization::setLanguageCode(currentLanguage);
    // With nothing saved the fallback 1 leaves each switch on.
    isPlayMusic = GetInt(kMusicKey, 1) != 0;
    isPlayVoice = GetInt(kVoiceKey, 1) != 0;
    isPlaySfx = GetInt(kSfxKey, 1) != 0;
}

const std::string& ConfigMain::CurrentLanguage() {
    OnInit();
    return currentLanguage;
}

void ConfigMain::SetCurrentLanguage(const std::string& code) {
    SetString("currentLanguage", currentLanguage = code);
}

GAMES_LANGUAGES ConfigMain::CurrentEnumLanguage() {
    // Any code but "ru" counts as English, so none is never returned.
    currentEnumLanguage = CurrentLanguage() == "ru" ? GAMES_LANGUAGES::ru : GAMES_LANGUAGES::en;
    return currentEnumLanguage;
}

std::string ConfigMain::GameLangEnumToString(GAMES_LANGUAGES language) {
    return language == GAMES_LANGUAGES::ru ? "ru" : "en";
}

bool ConfigMain::IsPlayMusic() {
    OnInit();
    return isPlayMusic;
}

bool ConfigMain::IsPlayVoice() {
    OnInit();
    return isPlayVoice;
}

bool ConfigMain::IsPlaySfx() {
    OnInit();
    return isPlaySfx;
}

// The assignment updates the field and passes on its new value, stored as 1 or 0. OnInit reads the
// same key.
void ConfigMain::SetIsPlayMusic(bool isOn) { SetInt(kMusicKey, isPlayMusic = isOn); }

void ConfigMain::SetIsPlayVoice(bool isOn) { SetInt(kVoiceKey, isPlayVoice = isOn); }

void ConfigMain::SetIsPlaySfx(bool isOn) { SetInt(kSfxKey, isPlaySfx = isOn); }

const std::vector<GameSceneController>& ConfigMain::List_GameScene() {
    OnInit();
    return list_GameScene;
}

void ConfigMain::InitLevelList() {
    std::vector<GameSceneController> levels = LevelTable();
    // In English this drops the 7 levels marked kAbsent and leaves 36 of 43; in Russian it drops
    // none.
    std::erase_if(levels, [](const auto& level) { return level.LangId() == GameSceneController::kAbsent; });
    list_GameScene = std::move(levels);
}

std::string ConfigMain::GetGameSceneNameById(int position) {
    const auto& levels = List_GameScene();
    const auto level = std::ranges::find(levels, position, &GameSceneController::LangId);
    return level == levels.end() ? "" : level->SceneName();
}

const GameSceneController* ConfigMain::GetLevelStructBySceneName(std::string_view sceneName) {
    const auto& levels = List_GameScene();
    const auto level = std::ranges::find(levels, sceneName, &GameSceneController::SceneName);
    // The pointer is into the shared list, so it holds only until InitLevelList replaces that
    // list. It is null for a scene that is no level of this language.
    return level == levels.end() ? nullptr : &*level;
}

// Works on its own copy, so the shared list keeps the table's order.
std::vector<GameSceneController> ConfigMain::GetSortListByLevelId(std::vector<GameSceneController> levels) {
    std::ranges::stable_sort(levels, {}, &GameSceneController::LangId);
    return levels;
}

std::string ConfigMain::GetNextGameSceneName(std::string_view sceneName) {
    const auto order = GetSortListByLevelId(List_GameScene());
    const auto current = std::ranges::find(order, sceneName, &GameSceneController::SceneName);
    // The distance to the end is 1 for the last level and 0 for an unknown scene, and both go to
    // the front of the list. In English "Letter_9Z" at 26 is followed by "Letter_100" at 100, and
    // "Letter_31Eh" at 109 by "Letter_1A".
    return (order.end() - current > 1 ? current[1] : list_GameScene.front()).SceneName();
}

std::string ConfigMain::GetCurrentAppID() { return std::string(IsRussian() ? APP_ID : APP_ID_EN); }

std::string ConfigMain::GetAnalyticsID() { return IsRussian() ? ANALYTICS_KEY : ANALYTICS_KEY_EN; }

std::string ConfigMain::BoundleID() {
    if (engine().device.GetPlatform() != Device::Platform::android) return "test";
    if (boundleID.empty()) {
        // The letters are unsigned because tolower is undefined for negative values. The result is
        // kept, so the name is built once.
        for (const unsigned char letter : engine().device.PackageName())
            boundleID += static_cast<char>(std::tolower(letter));
    }
    return boundleID;
}

void ConfigMain::RateApp() {
    engine().analytics.LogEvent("RateApp");
    engine().device.OpenUrl("market://details?id=" + GetCurrentAppID());
}

void ConfigMain::SetInt(const std::string& key, int value) {
    engine().preferences.Set(key, value);
    SaveSettings();
}

void ConfigMain::SetString(const std::string& key, const std::string& value) {
    engine().preferences.Set(key, value);
    SaveSettings();
}

int ConfigMain::GetInt(const std::string& key, int fallback) {
    return engine().preferences.GetInt(key, fallback);
}

std::string ConfigMain::GetString(const std::string& key, const std::string& fallback) {
    return engine().preferences.GetString(key, fallback);
}

void ConfigMain::SaveSettings() { engine().preferences.Save(); }

}  // namespace zimblora
