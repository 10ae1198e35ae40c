#pragma once

#include <filesystem>
#include <optional>
#include <span>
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

// All throw std::runtime_error, with one line that names what is wrong.
Options ParseOptions(std::span<const std::string_view> arguments);
glm::ivec2 ParseSize(std::string_view text);  // such as "768x1024"
Settings ReadSettings(const std::filesystem::path& file);

}  // namespace zimblora
