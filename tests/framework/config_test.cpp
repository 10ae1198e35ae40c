/*
 * Checks the level order, the saved switches, the choices that depend on the build's language and
 * the lookup of translated texts. Preferences and translation tables are put into scratch folders
 * and swapped into the backend, so these tests depend on no real files. Expectations that differ
 * between the Russian and the English build are worked out inside the tests.
 */
#include "framework/config/config_main.h"
#include "framework/config/localization.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

TEST(ConfigInBothLanguages, NextLevelGoesThroughTheAlphabetThenTheDigitsAndRoundAgain) {
    TestGame game;
    const int letters = ConfigMain::IsRussian() ? 33 : 26;
    ASSERT_EQ(std::ssize(ConfigMain::List_GameScene()), letters + 10);
    std::string scene = ConfigMain::GetNextGameSceneName("MainMenu");
    for (int i = 0; i < letters + 10; ++i) {
        // Letters have ids from 1 and digits from 100. With 26 letters, i = 25 gives 26, i = 26
        // gives 100 and i = 35 gives 109.
        EXPECT_EQ(scene, ConfigMain::GetGameSceneNameById(i < letters ? i + 1 : 100 + i - letters));
        scene = ConfigMain::GetNextGameSceneName(scene);
    }
    EXPECT_EQ(scene, "Letter_1A");
    EXPECT_EQ(ConfigMain::GetGameSceneNameById(4), ConfigMain::IsRussian() ? "Letter_4G" : "Letter_5D");
    // This id falls into the gap between the last letter and 100.
    EXPECT_EQ(ConfigMain::GetGameSceneNameById(letters + 1), "");
}

TEST(ConfigInBothLanguages, TheBuildNotTheDeviceChoosesTheLanguageKeyAndStorePage) {
    TestGame game({}, {.settings = {.analyticsKey = "key-ru", .analyticsKeyEn = "key-en"}});
    const bool isRussian = DEFAULT_LANGUAGE == GAMES_LANGUAGES::ru;
    const std::string code = isRussian ? "ru" : "en";
    // Set to the opposite of the build, so that a store page chosen by the device would carry the
    // wrong code.
    game.backend.device.systemLanguage = isRussian ? "English" : "Russian";
    ConfigMain::RateApp();

    EXPECT_EQ(engine().analytics.Key(), "key-" + code);
    EXPECT_EQ(game.events, std::vector<std::string>{"RateApp"});
    EXPECT_EQ(game.backend.device.openedUrls,
              std::vector{"market://details?id=com.quendrik.zimblora_" + code});
}

TEST(Config, EachSwitchIsReadFromItsOwnKeyAndSavedAtOnce) {
    const ScratchFolder folder;
    const auto file = folder.path / "store.json";
    TestGame game;
    game.backend.preferences = Preferences(file);
    game.backend.preferences.Set("isPlayVoice", 0);
    EXPECT_TRUE(ConfigMain::IsPlayMusic());
    EXPECT_FALSE(ConfigMain::IsPlayVoice());
    EXPECT_TRUE(ConfigMain::IsPlaySfx());

    ConfigMain::SetIsPlaySfx(false);
    // A second Preferences object reads the file afresh, so the value must already be on disk; -1
    // below shows that an untouched switch is not written.
    EXPECT_EQ(Preferences(file).GetInt("isPlaySfx", -1), 0);
    EXPECT_EQ(Preferences(file).GetInt("isPlayMusic", -1), -1);
}

TEST(Localization, ReadsTheTablesAndFallsBackOnEnglishOnlyWhenAsked) {
    const ScratchFolder folder;
    for (const char* code : {"en", "ru"}) create_directories(folder.path / "Localization" / code);
    folder.Write("Localization/en/popupsLocalizable-en.txt", R"("English" = "only here")");
    folder.Write("Localization/ru/tutorialLocalizable-ru.txt",
                 "\"Title\" = \"second table\"\r\n\"Hint\"=\"Тяни\"\r\n");
    // Title stands in both Russian tables and this one wins. Two slashes begin a comment even
    // inside quotes, which leaves Link empty, while the backslash and n in Sum stay two plain
    // characters.
    folder.Write("Localization/ru/popupsLocalizable-ru.txt", R"(
        "Title" = "Rate us" // "Comment" = "no"
        // "Gone" = "no"
        "Link" = "http://example.org"
        "Bare" "no equals sign"
        "Sum" = "1 + 1 = 2\n"
        "" = "no key")");
    TestGame game;
    game.backend.resources = Resources(folder.path);
    game.backend.device.systemLanguage = "Russian";

    const std::pair<const char*, const char*> rows[] = {
        {"Title", "Rate us"}, {"Hint", "Тяни"},        {"Link", ""},
        {"Bare", ""},         {"Sum", "1 + 1 = 2\\n"}, {"Comment", "[NULL]"},
        {"Gone", "[NULL]"},   {"", "[NULL]"},          {"English", "[NULL]"},
    };
    for (const auto& [key, text] : rows) EXPECT_EQ(Localization::getLocalizedString(key, false), text) << key;
    // The device is set to Russian, so this key turns up only through the fallback.
    EXPECT_EQ(Localization::getLocalizedString("English", true), "only here");
}

}  // namespace

}  // namespace zimblora
