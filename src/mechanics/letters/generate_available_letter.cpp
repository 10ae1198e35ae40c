/*
 * Builds the alphabets and the digits as lists, and draws random entries from them without
 * repeats. A scene's list grows by one draw at a time, and each draw is given the list so far as
 * what is taken.
 */
#include "mechanics/letters/generate_available_letter.h"

#include "platform/random.h"

namespace zimblora {
namespace {

using Letters = GenerateAvailableLetter::Letters;

// Both ends are included, and the character serves as text and as sound.
Letters Range(char first, char last, bool isLetter) {
    Letters letters;
    for (char each = first; each <= last; ++each) letters.push_back({{each}, {each}, isLetter});
    return letters;
}

Letters Without(Letters letters, const Letters& taken) {
    std::erase_if(letters, [&](const auto& letter) { return std::ranges::count(taken, letter) > 0; });
    return letters;
}

}  // namespace

Letters GenerateAvailableLetter::GetNumbers() { return Range('0', '9', false); }

Letters GenerateAvailableLetter::GetEn() { return Range('A', 'Z', true); }

Letters GenerateAvailableLetter::GetRu() {
    return {
        {"А", "A"},  {"Б", "B"},  {"В", "V"},  {"Г", "G"},  {"Д", "D"},  {"Е", "E"},   {"Ё", "Ee"},
        {"Ж", "Zh"}, {"З", "Z"},  {"И", "I"},  {"Й", "Ii"}, {"К", "K"},  {"Л", "L"},   {"М", "M"},
        {"Н", "N"},  {"О", "O"},  {"П", "P"},  {"Р", "R"},  {"С", "S"},  {"Т", "T"},   {"У", "U"},
        {"Ф", "F"},  {"Х", "H"},  {"Ц", "C"},  {"Ч", "Ch"}, {"Ш", "Sh"}, {"Щ", "Sch"}, {"Ъ", "Tz"},
        {"Ы", "Yi"}, {"Ь", "Mz"}, {"Э", "Eh"}, {"Ю", "Ju"}, {"Я", "Ja"},
    };
}

// Once `source` is used up it repeats entries, so a caller that wants distinct ones must stop by
// itself.
LetterEaterStruct GenerateAvailableLetter::GetRndLetter(const Letters& source, const Letters& taken) {
    const Letters free = Without(source, taken);
    return random::Pick(free.empty() ? source : free);
}

Letters GenerateAvailableLetter::GetAvailableLetterList(GAMES_LANGUAGES language,
                                                        const LetterEaterStruct& excepted, int count) {
    const Letters source = excepted.isLetter ? GetLetters(language) : GetNumbers();
    Letters list{excepted};
    // The draw comes before the test, so a `count` of 1 still gives two. For the digit 3 and a
    // `count` of 20 it stops at ten, when no digit is left.
    do list.push_back(GetRndLetter(source, list));
    while (std::ssize(list) < count && !Without(source, list).empty());
    return list;
}

}  // namespace zimblora
