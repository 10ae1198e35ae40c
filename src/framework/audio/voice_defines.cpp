/*
 * Turns a voice id into the resource name of a spoken phrase, by way of one table of paths and
 * variant counts. Variants builds the names that exist for an id in the current language, and
 * GetVoiceStrByType draws one of them, so a drawn name is one that Variants lists. The language
 * comes from ConfigMain, which sets itself up on that first call. The last praise drawn is the
 * only state kept between calls.
 */
#include "framework/audio/voice_defines.h"

#include "framework/config/config_main.h"
#include "framework/util/text.h"
#include "framework/util/useful_features.h"
#include "platform/random.h"

namespace zimblora {
namespace {

// The two counts are the Russian one and then the English one. A row without counts has a single
// file with no number in its name, while a count of 1 still puts the number 1 there: PAINT gives
// "paint_1-en" in English, but "paint_1-ru" and "paint_2-ru" in Russian. A path that takes numbers
// therefore ends in an underscore. Two ids may share a path, as MENU_HI and HELLO do with 3 and 4
// variants. NONE, FALSE and ALL have no row.
constexpr VoiceDefines::Phrase kPhrases[] = {
    {VOICE_TYPE::MENU_HI, "GeneralPhrases/hi_", 3, 3},
    {VOICE_TYPE::MENU_ABC, "GeneralPhrases/abc_", 3, 3},
    {VOICE_TYPE::TRUE, "Good/good_", 8, 7},
    {VOICE_TYPE::HELLO, "GeneralPhrases/hi_", 4, 4},
    {VOICE_TYPE::SOUND, "GeneralPhrases/sound"},
    {VOICE_TYPE::MY_SOUND, "GeneralPhrases/my_sound_", 2, 1},
    {VOICE_TYPE::MY_NUMBER, "GeneralPhrases/my_number"},
    {VOICE_TYPE::PAINT, "GeneralPhrases/paint_", 2, 1},
    {VOICE_TYPE::PAINT_READY, "GeneralPhrases/paint_ready_", 2, 1},
    {VOICE_TYPE::PAINT_LETTER, "GeneralPhrases/paint_letter"},
    {VOICE_TYPE::PAINT_NUMBER, "GeneralPhrases/paint_number"},
    {VOICE_TYPE::REPEAT, "GeneralPhrases/repeat"},
    {VOICE_TYPE::LETTER, "GeneralPhrases/letter"},
    {VOICE_TYPE::NUMBER, "GeneralPhrases/number"},
    {VOICE_TYPE::NEXT_LETTER, "GeneralPhrases/next_letter"},
    {VOICE_TYPE::NEXT_NUMBER, "GeneralPhrases/next_number"},
    {VOICE_TYPE::PAINT_READY_LETTER, "GeneralPhrases/paint_ready_letter_", 1, 2},
    {VOICE_TYPE::PAINT_READY_NUMBER, "GeneralPhrases/paint_ready_number_", 1, 2},
    {VOICE_TYPE::MY_LETTER, "GeneralPhrases/my_letter_", 1, 2},
    {VOICE_TYPE::ITEM_MOVE, "GeneralPhrases/item_move"},
    {VOICE_TYPE::PLAY, "GeneralPhrases/play_", 4, 4},
    {VOICE_TYPE::EAT, "Food/eat_", 4, 1},
    {VOICE_TYPE::NO_EAT, "Food/not_eat_", 4, 2},
    {VOICE_TYPE::NO_EAT_CACTUS, "Food/not_eat_cactus"},
    {VOICE_TYPE::NO_EAT_TRASH, "Food/not_eat_trash"},
    {VOICE_TYPE::CATCH, "GeneralPhrases/catch_", 2, 2},
    {VOICE_TYPE::CATCH_HE, "GeneralPhrases/catch_he"},
    {VOICE_TYPE::CATCH_SHE, "GeneralPhrases/catch_she"},
    {VOICE_TYPE::CATCH_HIM, "GeneralPhrases/catch_him"},
    {VOICE_TYPE::CATCH_HER, "GeneralPhrases/catch_her"},
    {VOICE_TYPE::CATCH_BAG, "GeneralPhrases/catch_bag"},
    {VOICE_TYPE::CATCH_BALL, "GeneralPhrases/catch_ball"},
    {VOICE_TYPE::CATCH_BURREL, "GeneralPhrases/catch_burrel"},
    {VOICE_TYPE::CATCH_CHIKEN, "GeneralPhrases/catch_chiken"},
    {VOICE_TYPE::CATCH_CLOUD, "GeneralPhrases/catch_cloud"},
    {VOICE_TYPE::CATCH_LAMP, "GeneralPhrases/catch_lamp"},
    {VOICE_TYPE::CATCH_MONKEY, "GeneralPhrases/catch_monkey"},
    {VOICE_TYPE::CATCH_RABBIT, "GeneralPhrases/catch_rabbit"},
    {VOICE_TYPE::CATCH_TRASH, "GeneralPhrases/catch_trash"},
    {VOICE_TYPE::CATCH_WATER, "GeneralPhrases/catch_water"},
    {VOICE_TYPE::CATCH_WORM, "GeneralPhrases/catch_worm"},
    {VOICE_TYPE::EAT_CATCH, "Food/eat_catch"},
    {VOICE_TYPE::FRUITS, "GeneralPhrases/fruits"},
    {VOICE_TYPE::HONEY, "GeneralPhrases/honey"},
    {VOICE_TYPE::LATE_HEE, "GeneralPhrases/late_hee"},
    {VOICE_TYPE::LATE_SHE, "GeneralPhrases/late_she"},
    {VOICE_TYPE::WHO, "GeneralPhrases/who"},
    {VOICE_TYPE::EAT_RIGHT_LETTER, "Food/eat_right_letter_", 1, 2},
    {VOICE_TYPE::EAT_RIGHT_NUMBER, "Food/eat_right_number_", 1, 2},
    {VOICE_TYPE::CHOOSE, "GeneralPhrases/choose"},
    {VOICE_TYPE::CHOOSE_LETTER, "GeneralPhrases/choose_letter"},
    {VOICE_TYPE::CHOOSE_NUMBER, "GeneralPhrases/choose_number"},
};

// A linear search by id, which gives the first row that matches. The pointer is into the constant
// table, so it stays valid for the whole run.
const VoiceDefines::Phrase* Find(VOICE_TYPE type) {
    const VoiceDefines::Phrase* phrase = std::ranges::find(kPhrases, type, &VoiceDefines::Phrase::type);
    return phrase == std::end(kPhrases) ? nullptr : phrase;
}

}  // namespace

std::span<const VoiceDefines::Phrase> VoiceDefines::Phrases() { return kPhrases; }

std::vector<std::string> VoiceDefines::Variants(VOICE_TYPE type) {
    const Phrase* phrase = Find(type);
    // An id without a row gives an empty list, which GetVoiceStrByType turns into "".
    if (!phrase) return {};
    const std::string& language = ConfigMain::CurrentLanguage();
    // The English count alone decides whether a phrase is numbered, in Russian too. A new numbered
    // row needs an English count above 0, or its Russian variants are never listed.
    if (phrase->variantsEn == 0) return {phrase->path + ("-" + language)};
    // A language other than these two is given variant 1 only.
    const int count = language == "ru" ? phrase->variantsRu : language == "en" ? phrase->variantsEn : 1;
    std::vector<std::string> variants;
    // Variants count from 1 as the files do, so variant n stands at index n - 1.
    for (int variant = 1; variant <= count; ++variant) {
        // The praises are numbered with two digits.
        const std::string number = type == VOICE_TYPE::TRUE ? TwoDigits(variant) : std::to_string(variant);
        variants.push_back(phrase->path + number + "-" + language);
    }
    return variants;
}

std::string VoiceDefines::GetVoiceStrByType(VOICE_TYPE type) {
    const std::vector<std::string> variants = Variants(type);
    if (variants.empty()) return "";
    // At least 1 here, so the ranges below are never empty.
    const int count = static_cast<int>(variants.size());
    if (type == VOICE_TYPE::TRUE) {
        // The child never hears the same praise twice in a row.
        prevTrueId = UsefulFeatures::GenerateRndId(1, count + 1, prevTrueId);
        // The number drawn counts from 1 and is kept as it is for the next call; only the index is
        // lowered, so 4 picks "Good/good_04-en" at index 3.
        return variants[prevTrueId - 1];
    }
    // A numbered phrase draws its variant even when it has one, as a play replays by its seed.
    return Find(type)->variantsEn > 0 ? variants[random::Int(1, count + 1) - 1] : variants.front();
}

}  // namespace zimblora
