/*
 * Maps sound and music ids to resource names, and sound ids to volumes, by lookup in two constant
 * tables. Lookups of an effect by id go through Find, so names, variants and volumes agree on what
 * an unlisted id gives. An effect with several variants gets one drawn at random on each request
 * for its name.
 */
#include "framework/audio/sound_defines.h"

#include <algorithm>

#include "framework/util/text.h"
#include "platform/random.h"

namespace zimblora {
namespace {

// After the id come the name, the number of variants and the volume. A name with variants is a
// stem ending in an underscore, to which a number from 1 up is added; "step_1" with 0 variants is
// already complete.
constexpr SoundDefines::Effect kEffects[] = {
    {SOUND_TYPE::BALL, "ball"},
    {SOUND_TYPE::BELL, "bell_", 6},
    {SOUND_TYPE::BELL_MZ, "bell_Mz"},
    {SOUND_TYPE::BOIL, "boil"},
    {SOUND_TYPE::BOX, "box"},
    {SOUND_TYPE::BUBBLE, "bubble_", 3},
    {SOUND_TYPE::BURST, "burst"},
    {SOUND_TYPE::EAT, "eat_", 7},
    {SOUND_TYPE::EGG, "egg_", 3},
    {SOUND_TYPE::FAILURE, "failure_", 3},
    {SOUND_TYPE::ITEM_MOVE, "item_move"},
    {SOUND_TYPE::KHH, "khh"},
    {SOUND_TYPE::LEAFS, "leafs"},
    {SOUND_TYPE::MICROB, "microb_", 3},
    {SOUND_TYPE::NAIL, "nail"},
    {SOUND_TYPE::PLATE, "plate"},
    {SOUND_TYPE::PUMPKIN, "pumpkin"},
    {SOUND_TYPE::SKELETON, "skeleton"},
    {SOUND_TYPE::STEP, "step_1", 0, 0.2f},
    {SOUND_TYPE::STEP_1, "step_1", 0, 0.2f},
    {SOUND_TYPE::STEP_2, "step_2", 0, 0.2f},
    {SOUND_TYPE::STEP_3, "step_3", 0, 0.2f},
    {SOUND_TYPE::STEP_4, "step_4", 0, 0.2f},
    {SOUND_TYPE::TOUCH, "touch"},
    {SOUND_TYPE::WATER, "water_", 4},
    {SOUND_TYPE::WING, "wing"},
    {SOUND_TYPE::STORM, "storm"},
    {SOUND_TYPE::RAKE, "rake"},
    {SOUND_TYPE::FISH, "fish_", 2, 0.2f},
    {SOUND_TYPE::CHIKEN, "chiken_", 3, 0.5f},
    {SOUND_TYPE::BEE, "bee"},
};

constexpr std::pair<MUSIC_TYPE, const char*> kTracks[] = {
    {MUSIC_TYPE::MAIN_MENU, "music_5"}, {MUSIC_TYPE::GAME_1, "music_1"}, {MUSIC_TYPE::GAME_2, "music_2"},
    {MUSIC_TYPE::GAME_3, "music_3"},    {MUSIC_TYPE::GAME_4, "music_4"}, {MUSIC_TYPE::GAME_5, "music_5"},
};

const SoundDefines::Effect& Find(SOUND_TYPE type) {
    // An unlisted id such as ALL gets this entry with its empty name; it is static because a
    // reference to it is returned.
    static constexpr SoundDefines::Effect kNone{SOUND_TYPE::NONE, ""};
    const auto* effect = std::ranges::find(kEffects, type, &SoundDefines::Effect::type);
    return effect == std::end(kEffects) ? kNone : *effect;
}

}  // namespace

std::span<const SoundDefines::Effect> SoundDefines::Effects() { return kEffects; }

std::vector<std::string> SoundDefines::Variants(SOUND_TYPE type) {
    const Effect& effect = Find(type);
    if (effect.variants == 0) return {effect.name};
    std::vector<std::string> variants;
    for (int variant = 1; variant <= effect.variants; ++variant)
        variants.push_back(Numbered(effect.name, variant));
    return variants;
}

std::string SoundDefines::GetSoundStrByType(SOUND_TYPE type) {
    const int count = Find(type).variants;
    const std::vector<std::string> variants = Variants(type);
    // Variants are numbered from 1 and the vector from 0, so for BELL with its 6 variants a draw
    // of 1 takes index 0 and a draw of 6 takes index 5.
    return count > 0 ? variants[random::Int(1, count + 1) - 1] : variants.front();
}

float SoundDefines::GetVolume(SOUND_TYPE type) { return Find(type).volume; }

std::string MusicDefine::GetMusicStrByType(MUSIC_TYPE type) {
    for (const auto& [id, track] : kTracks) {
        if (id == type) return track;
    }
    // Ids without a track, NONE and ALL among them, give an empty name.
    return "";
}

}  // namespace zimblora
