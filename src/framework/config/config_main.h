#pragma once

#include <string>
#include <vector>

#include "framework/config/language.h"
#include "framework/config/level_table.h"

namespace zimblora {

// The language, the sound switches, the order of the levels and the store link. It sets itself up on first
// use.
class ConfigMain {
public:
    static constexpr std::string_view APP_ID = "com.quendrik.zimblora_ru";
    static constexpr std::string_view APP_ID_EN = "com.quendrik.zimblora_en";

    static void OnInit();

    // "ru" or "en".
    static const std::string& CurrentLanguage();
    static void SetCurrentLanguage(const std::string& code);
    static GAMES_LANGUAGES CurrentEnumLanguage();
    static bool IsRussian() { return CurrentEnumLanguage() == GAMES_LANGUAGES::ru; }
    static std::string GameLangEnumToString(GAMES_LANGUAGES language);

    static bool IsPlayMusic();
    static bool IsPlayVoice();
    static bool IsPlaySfx();
    static void SetIsPlayMusic(bool isOn);
    static void SetIsPlayVoice(bool isOn);
    static void SetIsPlaySfx(bool isOn);

    // The levels of the current language, in the table's order.
    static const std::vector<GameSceneController>& List_GameScene();
    static void InitLevelList();
    // "" when no level has that position.
    static std::string GetGameSceneNameById(int position);
    static const GameSceneController* GetLevelStructBySceneName(std::string_view sceneName);
    static std::vector<GameSceneController> GetSortListByLevelId(std::vector<GameSceneController> levels);
    // The first level follows the last, and any scene that is no level.
    static std::string GetNextGameSceneName(std::string_view sceneName);

    static std::string GetCurrentAppID();
    static std::string GetAnalyticsID();
    static std::string BoundleID();
    static void RateApp();

    // Both save at once.
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback);
    static std::string GetString(const std::string& key, const std::string& fallback);
    static void SaveSettings();

private:
    static inline std::string ANALYTICS_KEY;  // both from the settings
    static inline std::string ANALYTICS_KEY_EN;
    static inline std::string boundleID;
    static inline bool isInit = false;
    static inline std::string currentLanguage;
    static inline GAMES_LANGUAGES currentEnumLanguage = GAMES_LANGUAGES::none;
    static inline std::vector<GameSceneController> list_GameScene;
    static inline bool isPlayMusic = true;
    static inline bool isPlayVoice = true;
    static inline bool isPlaySfx = true;
};

}  // namespace zimblora
