/*
 * Small helpers for building, changing and checking UTF-8 text, with Characters supplying the
 * split that UpperCase needs.
 */
#include "framework/util/text.h"

#include <algorithm>

#include "platform/random.h"

namespace zimblora {

std::string AnyVariant(std::string_view prefix, int count) {
    return Numbered(prefix, random::Int(1, count + 1));
}

std::string UpperCase(std::string_view text) {
    // The two alphabets are matched by index, so they must keep the same order and length. They
    // are split into characters because a Russian letter takes two bytes.
    static const auto small = Characters("abcdefghijklmnopqrstuvwxyzабвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    static const auto capital = Characters("ABCDEFGHIJKLMNOPQRSTUVWXYZАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    std::string upper;
    for (const std::string& character : Characters(text)) {
        const auto found = std::ranges::find(small, character);
        upper += found == small.end() ? character : capital[found - small.begin()];
    }
    return upper;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on after the inserted text, so replacing "a" with "aa" ends. `from` must not
    // be empty.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool HasControlCharacter(std::string_view text) {
    // As unsigned, the bytes of non-Latin letters are 0x80 or more; as signed they could be
    // negative and pass for control characters.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx extend the current character; one at the very start begins
        // its own.
        const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

}  // namespace zimblora
