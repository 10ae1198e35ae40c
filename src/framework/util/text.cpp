#include "framework/util/text.h"

#include "platform/random.h"

namespace zimblora {

std::string AnyVariant(std::string_view prefix, int count) {
    return Numbered(prefix, random::Int(1, count + 1));
}

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
        (continues ? characters.back() : characters.emplace_back()) += byte;
    }
    return characters;
}

}  // namespace zimblora
