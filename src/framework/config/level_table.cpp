/*
 * Holds the fixed table of levels and picks a level's position by the current language. ConfigMain
 * filters and sorts this table through LangId, and LangId in turn asks ConfigMain for the
 * language, so the language must be set before the table is put to use.
 */
#include "framework/config/level_table.h"

#include "framework/config/config_main.h"
#include "framework/util/text.h"

namespace zimblora {

// The answer follows the language at the time of the call. The row of "Letter_28Tz" gives 28 in
// Russian and 2 in English. It is kAbsent for a level that English does not have.
int GameSceneController::LangId() const {
    return ConfigMain::CurrentEnumLanguage() == GAMES_LANGUAGES::en ? langEnId : langRuId;
}

// Built from the Russian position in both languages, so one level keeps one set of pictures:
// "Letter_28Tz" is "Level_28" in English too.
std::string GameSceneController::ArtName() const { return "Level_" + TwoDigits(langRuId); }

// A row holds caption, background, scene, Russian position and English position. The English
// positions cover 1 to 26 and 100 to 109 once each, and a row may change kind: "Letter_107" is a
// digit in Russian but stands at letter position 3 in English. The first row must be position 1 in
// both languages, as GetNextGameSceneName returns to the front of the unsorted list. Scene names
// must stay unique, since lookups stop at the first match.
std::vector<GameSceneController> LevelTable() {
    // clang-format off
    return {
        {"А", "Bg_Bog", "Letter_1A", 1, 1},
        {"Б", "Bg_Farm", "Letter_2B", 2, 19},
        {"В", "Bg_Forest", "Letter_3W", 3, 23},
        {"Г", "Bg_Plum", "Letter_4G", 4, GameSceneController::kAbsent},
        {"Д", "Bg_Room", "Letter_5D", 5, 4},
        {"Е", "Bg_Garden", "Letter_6E", 6, 104},
        {"Ё", "Bg_Field", "Letter_7Ee", 7, 8},
        {"Ж", "Bg_Summer", "Letter_8J", 8, 7},
        {"З", "Bg_Africa", "Letter_9Z", 9, 26},
        {"И", "Bg_Waterfall", "Letter_10I", 10, 9},
        {"Й", "Bg_Glade", "Letter_11Ii", 11, 18},
        {"К", "Bg_Mountains", "Letter_12K", 12, 11},
        {"Л", "Bg_Autumn", "Letter_13L", 13, 6},
        {"М", "Bg_Sea", "Letter_14M", 14, 10},
        {"Н", "Bg_Swamp", "Letter_15N", 15, 14},
        {"О", "Bg_Jungle", "Letter_16O", 16, 13},
        {"П", "Bg_Arctic", "Letter_17P", 17, 16},
        {"Р", "Bg_Deep", "Letter_18R", 18, 24},
        {"С", "Bg_Safari", "Letter_19S", 19, 5},
        {"Т", "Bg_Precipice", "Letter_20T", 20, 20},
        {"У", "Bg_Marsh", "Letter_21U", 21, GameSceneController::kAbsent},
        {"Ф", "Bg_ForestNight", "Letter_22F", 22, 15},
        {"Х", "Bg_Hamlet", "Letter_23H", 23, 108},
        {"Ц", "Bg_Country", "Letter_24C", 24, 107},
        {"Ч", "Bg_Sland", "Letter_25Ch", 25, GameSceneController::kAbsent},
        {"Ш", "Bg_MountainStream", "Letter_26Sh", 26, GameSceneController::kAbsent},
        {"Щ", "Bg_River", "Letter_27Sch", 27, GameSceneController::kAbsent},
        {"Ъ", "Bg_BeehiveHouse", "Letter_28Tz", 28, 2},
        {"Ы", "Bg_DinnerRoom", "Letter_29Yi", 29, GameSceneController::kAbsent},
        {"Ь", "Bg_Winter", "Letter_30Mz", 30, GameSceneController::kAbsent},
        {"Э", "Bg_SafariPark", "Letter_31Eh", 31, 109},
        {"Ю", "Bg_Desert", "Letter_32Ju", 32, 102},
        {"Я", "Bg_Spring", "Letter_33Ja", 33, 25},
        {"0", "Bg_Robot", "Letter_100", 100, 100},
        {"1", "Bg_DaisiesField", "Letter_101", 101, 101},
        {"2", "Bg_HighMountains", "Letter_102", 102, 21},
        {"3", "Bg_InoPlanet", "Letter_103", 103, 103},
        {"4", "Bg_WildBees", "Letter_104", 104, 17},
        {"5", "Bg_Road", "Letter_105", 105, 105},
        {"6", "Bg_Ship", "Letter_106", 106, 106},
        {"7", "Bg_Kitchen", "Letter_107", 107, 3},
        {"8", "Bg_Island", "Letter_108", 108, 12},
        {"9", "Bg_Halloween", "Letter_109", 109, 22},
    };
    // clang-format on
}

}  // namespace zimblora
