#pragma once

#include <string>
#include <vector>

#include "framework/config/language.h"

namespace zimblora {

// One letter or digit.
struct LetterEaterStruct {
    std::string strText;
    std::string strSound;  // names its voice clips
    bool isLetter = true;

    bool operator==(const LetterEaterStruct&) const = default;
};

// The alphabets and the digits, each in its order.
class GenerateAvailableLetter {
public:
    using Letters = std::vector<LetterEaterStruct>;

    static Letters GetNumbers();
    static Letters GetRu();
    static Letters GetEn();
    static Letters GetLetters(GAMES_LANGUAGES language) {
        return language == GAMES_LANGUAGES::en ? GetEn() : GetRu();
    }

    // One that is not taken yet, or any when all are.
    static LetterEaterStruct GetRndLetter(const Letters& source, const Letters& taken);
    // `excepted`, then distinct others of its kind: `count` in all, but at least two and no more than there
    // are.
    static Letters GetAvailableLetterList(GAMES_LANGUAGES language, const LetterEaterStruct& excepted,
                                          int count);
};

}  // namespace zimblora
