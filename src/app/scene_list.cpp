/*
 * Builds the table that pairs each scene's name with its builder. The loading scene and the main
 * menu stand first and the levels follow; the builders are only named here, not run.
 */
#include "app/scene_list.h"

#include "framework/flow/loading_general.h"
#include "menu/layout.h"
#include "scenes/levels.h"

namespace zimblora {

// Places count from 0, and from Letter_1A to Letter_33Ja the place is the number plus 1: Letter_1A
// is at 2 and Letter_33Ja at 34. The numbers then jump, so Letter_100 is at 35 and Letter_109 at
// 44. An entry put in or taken out moves all those after it, and so changes their music.
std::vector<SceneEntry> SceneList() {
    // clang-format off
    return {
        {kLoadingScene, BuildLoadingScene},
        {kMainMenuScene, BuildMainMenuScene},
        {"Letter_1A", BuildLevel1},
        {"Letter_2B", BuildLevel2},
        {"Letter_3W", BuildLevel3},
        {"Letter_4G", BuildLevel4},
        {"Letter_5D", BuildLevel5},
        {"Letter_6E", BuildLevel6},
        {"Letter_7Ee", BuildLevel7},
        {"Letter_8J", BuildLevel8},
        {"Letter_9Z", BuildLevel9},
        {"Letter_10I", BuildLevel10},
        {"Letter_11Ii", BuildLevel11},
        {"Letter_12K", BuildLevel12},
        {"Letter_13L", BuildLevel13},
        {"Letter_14M", BuildLevel14},
        {"Letter_15N", BuildLevel15},
        {"Letter_16O", BuildLevel16},
        {"Letter_17P", BuildLevel17},
        {"Letter_18R", BuildLevel18},
        {"Letter_19S", BuildLevel19},
        {"Letter_20T", BuildLevel20},
        {"Letter_21U", BuildLevel21},
        {"Letter_22F", BuildLevel22},
        {"Letter_23H", BuildLevel23},
        {"Letter_24C", BuildLevel24},
        {"Letter_25Ch", BuildLevel25},
        {"Letter_26Sh", BuildLevel26},
        {"Letter_27Sch", BuildLevel27},
        {"Letter_28Tz", BuildLevel28},
        {"Letter_29Yi", BuildLevel29},
        {"Letter_30Mz", BuildLevel30},
        {"Letter_31Eh", BuildLevel31},
        {"Letter_32Ju", BuildLevel32},
        {"Letter_33Ja", BuildLevel33},
        {"Letter_100", BuildLevel100},
        {"Letter_101", BuildLevel101},
        {"Letter_102", BuildLevel102},
        {"Letter_103", BuildLevel103},
        {"Letter_104", BuildLevel104},
        {"Letter_105", BuildLevel105},
        {"Letter_106", BuildLevel106},
        {"Letter_107", BuildLevel107},
        {"Letter_108", BuildLevel108},
        {"Letter_109", BuildLevel109},
    };
    // clang-format on
}

}  // namespace zimblora
