#include "menu/promotion/base64.h"

#include <cctype>

namespace zimblora {

std::optional<std::string> DecodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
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
        const std::size_t digit = kDigits.find(character);
        if (digit == kDigits.npos || padding > 0) return std::nullopt;
        bits = bits << 6 | digit;
        if ((bitCount += 6) >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    // Each "=" stands for two bits that are left over.
    if (padding > 2 || bitCount != 2 * padding) return std::nullopt;
    return bytes;
}

}  // namespace zimblora
