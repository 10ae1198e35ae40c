#include "menu/promotion/base64.h"

#include <array>
#include <cctype>

namespace zimblora {

namespace {

// What each byte is worth; -1 for one that is no digit.
constexpr auto kDigitValues = [] {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::array<int, 256> values{};
    values.fill(-1);
    for (int value = 0; const char digit : kDigits) values[digit] = value++;
    return values;
}();

}  // namespace

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    int padding = 0;
    for (const unsigned char character : text) {
        if (std::isspace(character)) continue;
        if (character == '=') {
            ++padding;
            continue;
        }
        const int digit = kDigitValues[character];
        if (digit < 0 || padding > 0) return std::nullopt;
        bits = bits << 6 | digit;
        if ((bitCount += 6) >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    // Each "=" stands for two bits that are left over.
    if (padding > 2 || bitCount != 2 * padding) return std::nullopt;
    return bytes;
}

}  // namespace zimblora
