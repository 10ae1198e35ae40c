#pragma once

#include <optional>
#include <string>

namespace zimblora {

// White space is skipped. Nothing for any other stray character, or for a wrong length.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace zimblora
