#pragma once

#include <span>
#include <string>
#include <vector>

namespace zimblora {

// ALL stands for every voice in fades and queries.
enum class VOICE_TYPE {
    NONE = 0,
    MENU_HI = 1,
    MENU_ABC = 2,
    TRUE = 100,
    FALSE = 101,
    HELLO = 110,
    SOUND = 120,
    MY_SOUND = 121,
    MY_NUMBER = 122,
    PAINT = 130,
    PAINT_READY = 131,
    PAINT_LETTER = 132,
    PAINT_NUMBER = 133,
    REPEAT = 140,
    LETTER = 150,
    NUMBER = 151,
    NEXT_LETTER = 160,
    NEXT_NUMBER = 170,
    PAINT_READY_LETTER = 180,
    PAINT_READY_NUMBER = 181,
    MY_LETTER = 190,
    ITEM_MOVE = 1000,
    PLAY = 1010,
    EAT = 1020,
    NO_EAT = 1021,
    NO_EAT_CACTUS = 1022,
    NO_EAT_TRASH = 1023,
    CATCH = 1030,
    CATCH_HE = 1040,
    CATCH_SHE = 1041,
    CATCH_HIM = 1042,
    CATCH_HER = 1043,
    CATCH_BAG = 1100,
    CATCH_BALL = 1101,
    CATCH_BURREL = 1102,
    CATCH_CHIKEN = 1103,
    CATCH_CLOUD = 1104,
    CATCH_LAMP = 1105,
    CATCH_MONKEY = 1106,
    CATCH_RABBIT = 1107,
    CATCH_TRASH = 1108,
    CATCH_WATER = 1109,
    CATCH_WORM = 1110,
    EAT_CATCH = 1120,
    FRUITS = 1130,
    HONEY = 1140,
    LATE_HEE = 1200,
    LATE_SHE = 1201,
    WHO = 1210,
    EAT_RIGHT_LETTER = 1300,
    EAT_RIGHT_NUMBER = 1301,
    CHOOSE = 1310,
    CHOOSE_LETTER = 1311,
    CHOOSE_NUMBER = 1312,
    ALL = 999999,
};

class VoiceDefines {
public:
    struct Phrase {
        VOICE_TYPE type;
        const char* path;  // a variant's number follows it
        int variantsRu = 0;
        int variantsEn = 0;
    };

    static std::span<const Phrase> Phrases();
    // Every variant that may be drawn, in this language: "Good/good_01-en" to "Good/good_07-en".
    static std::vector<std::string> Variants(VOICE_TYPE type);
    // With a variant drawn now, and the language: "Good/good_04-en". "" for an id without a phrase.
    static std::string GetVoiceStrByType(VOICE_TYPE type);
    static float GetVolume() { return 1; }

private:
    static inline int prevTrueId = -1;
};

}  // namespace zimblora
