#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/services/settings.h"

namespace zimblora {

inline constexpr std::string_view kUsage = "[--window WIDTHxHEIGHT] [--fullscreen] [--settings FILE]";

struct Options {
    std::optional<glm::ivec2> window;
    bool isFullscreen = false;
    bool isHelp = false;
    Settings settings;
};

// Each gives nothing for bad input, and puts one line that names what is wrong in `error`.
std::optional<Options> ParseOptions(std::span<const std::string_view> arguments, std::string& error);
std::optional<glm::ivec2> ParseSize(std::string_view text, std::string& error);  // such as "768x1024"
std::optional<Settings> ReadSettings(const std::string& file, std::string& error);

}  // namespace zimblora
