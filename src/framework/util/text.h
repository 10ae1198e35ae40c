#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zimblora {

// At least two: 5 gives "05".
inline std::string TwoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

// The name of a numbered picture or clip: "seed_" and 3 give "seed_3".
inline std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// One of the variants 1 to `count`, drawn at random.
std::string AnyVariant(std::string_view prefix, int count);

// Of the Latin and Russian letters in UTF-8 text.
std::string UpperCase(std::string_view text);
std::string Replaced(std::string text, std::string_view from, std::string_view to);
// A link that holds one could smuggle in a second line, a header or a command.
bool HasControlCharacter(std::string_view text);

// Splits UTF-8 text into its characters.
std::vector<std::string> Characters(std::string_view text);

}  // namespace zimblora
