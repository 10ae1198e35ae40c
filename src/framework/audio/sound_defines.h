#pragma once

#include <span>
#include <string>
#include <vector>

namespace zimblora {

// ALL stands for every effect, or every tune, in fades and queries.
enum class SOUND_TYPE {
    NONE = 0,
    BALL = 10,
    BELL = 20,
    BELL_MZ = 30,
    BOIL = 40,
    BOX = 50,
    BUBBLE = 60,
    BURST = 70,
    EAT = 80,
    EGG = 90,
    FAILURE = 100,
    ITEM_MOVE = 110,
    KHH = 120,
    LEAFS = 130,
    MICROB = 140,
    NAIL = 150,
    PLATE = 160,
    PUMPKIN = 170,
    SKELETON = 180,
    STEP = 190,
    STEP_1 = 191,
    STEP_2 = 192,
    STEP_3 = 193,
    STEP_4 = 194,
    TOUCH = 200,
    WATER = 210,
    WING = 220,
    STORM = 230,
    RAKE = 240,
    FISH = 250,
    CHIKEN = 260,
    BEE = 270,
    ALL = 999999,
};

enum class MUSIC_TYPE {
    NONE = 0,
    MAIN_MENU = 1,
    GAME_1 = 10,
    GAME_2 = 11,
    GAME_3 = 12,
    GAME_4 = 13,
    GAME_5 = 14,
    ALL = 999999,
};

class SoundDefines {
public:
    struct Effect {
        SOUND_TYPE type;
        const char* name;  // a variant's number follows it
        int variants = 0;
        float volume = 1;
    };

    static std::span<const Effect> Effects();
    // Every variant that may be drawn: "bubble_1" to "bubble_3".
    static std::vector<std::string> Variants(SOUND_TYPE type);
    // With a variant drawn now; "" for an id without a file.
    static std::string GetSoundStrByType(SOUND_TYPE type);
    static float GetVolume(SOUND_TYPE type);
};

class MusicDefine {
public:
    // "" for an id without a track.
    static std::string GetMusicStrByType(MUSIC_TYPE type);
    static float GetVolume(MUSIC_TYPE) { return 0.3f; }
};

}  // namespace zimblora
