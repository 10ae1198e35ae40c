/*
 * Checks the letter tables against the list of levels, the choices of letters drawn from them, and
 * the colour pairs. No test here starts a game, since plain function calls reach all of these.
 */
#include <set>

#include "framework/config/level_table.h"
#include "mechanics/letters/generate_available_letter.h"
#include "mechanics/letters/letter_color.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

using Tables = GenerateAvailableLetter;

TEST(LetterTables, TheRussianAlphabetAndTheDigitsAreTheLevelsCaptions) {
    std::vector<std::string> texts, captions;
    for (const auto& table : {Tables::GetRu(), Tables::GetNumbers()}) {
        for (const LetterEaterStruct& letter : table) texts.push_back(letter.strText);
    }
    for (const GameSceneController& level : LevelTable()) captions.push_back(level.Name());
    // Order counts too: the alphabet and then the digits must follow the levels one by one.
    EXPECT_EQ(texts, captions);
}

TEST(LetterTables, OthersAreDistinctOfTheSameKindAndNoMoreThanThereAre) {
    using enum GAMES_LANGUAGES;
    const struct {
        GAMES_LANGUAGES language;
        LetterEaterStruct own;
        int count;
        std::size_t size;
    } rows[] = {
        {en, {"F", "F"}, 5, 5},    {en, {"F", "F"}, 0, 2},    {en, {"F", "F"}, 99, 26},
        {en, {"Ж", "Zh"}, 99, 27}, {ru, {"Ж", "Zh"}, 99, 33}, {en, {"7", "7", false}, 99, 10},
    };
    // A count of 0 still gives two entries, and 99 is capped by the table: 26 for English, or 27
    // when the letter asked for is Russian and comes on top of them.
    for (const auto& row : rows) {
        const auto list = Tables::GetAvailableLetterList(row.language, row.own, row.count);
        std::set<std::string> sounds;  // the bonus stage tells tiles apart by these
        for (const LetterEaterStruct& letter : list) {
            sounds.insert(letter.strSound);
            EXPECT_EQ(letter.isLetter, row.own.isLetter);
        }
        EXPECT_EQ(list.front(), row.own);
        EXPECT_EQ(list.size(), row.size);
        EXPECT_EQ(sounds.size(), row.size);
    }
    EXPECT_FALSE(Tables::GetRndLetter(Tables::GetNumbers(), Tables::GetNumbers()).isLetter);
}

TEST(LetterColors, EveryPairComesUpOpaqueAndOnTheUnitScale) {
    // Pairs are told apart by address, so GetRndColor has to return lasting entries, not copies.
    // With even odds, 2000 draws are ample to meet all 35.
    std::set<const LetterEaterObjectColorStruct*> drawn;
    for (int i = 0; i < 2000; ++i) {
        const LetterEaterObjectColorStruct& pair = LetterColor::GetRndColor();
        for (const Color& color : {pair.innerColor, pair.borderColor}) {
            EXPECT_TRUE(glm::all(glm::lessThanEqual(Vec3(color), Vec3(1))));
            EXPECT_EQ(color.a, 1);
        }
        drawn.insert(&pair);
    }
    EXPECT_EQ(drawn.size(), 35u);
}

}  // namespace

}  // namespace zimblora
