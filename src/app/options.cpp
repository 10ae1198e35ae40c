#include "app/options.h"

#include <charconv>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

namespace zimblora {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    return isNumber && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        const auto value = [&] {
            if (++i == arguments.size()) throw std::runtime_error(std::string(option) + " needs a value");
            return arguments[i];
        };
        if (option == "--window") {
            options.window = ParseSize(value());
        } else if (option == "--fullscreen") {
            options.isFullscreen = true;
        } else if (option == "--settings") {
            options.settings = ReadSettings(value());
        } else if (option == "--help") {
            options.isHelp = true;
        } else {
            throw std::runtime_error("unknown option " + Quoted(option) + "; try " + std::string(kUsage));
        }
    }
    return options;
}

glm::ivec2 ParseSize(std::string_view text) {
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const auto width = ParseSide(text.substr(0, cross));
        const auto height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::runtime_error(Quoted(text) + " is no window size: give WIDTHxHEIGHT, each from " +
                             std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide));
}

Settings ReadSettings(const std::filesystem::path& file) {
    const auto failure = [&](const std::string& why) {
        return std::runtime_error("the settings file " + Quoted(file.string()) + " " + why);
    };
    std::error_code error;
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file, error)) throw failure("cannot be read");
    // The parser's own message would quote the file, which may hold a key.
    const auto json = nlohmann::json::parse(stream, nullptr, false);
    if (!json.is_object()) throw failure("is not a well-formed JSON object");

    Settings settings;
    const std::map<std::string, std::string*> fields{{"promotionUrl", &settings.promotionUrl},
                                                     {"supportAddress", &settings.supportAddress},
                                                     {"vkUrl", &settings.vkUrl},
                                                     {"facebookUrl", &settings.facebookUrl},
                                                     {"analyticsKey", &settings.analyticsKey},
                                                     {"analyticsKeyEn", &settings.analyticsKeyEn}};
    for (const auto& [key, value] : json.items()) {
        if (!fields.contains(key)) throw failure("has the unknown key " + nlohmann::json(key).dump());
        if (!value.is_string()) throw failure("must give " + Quoted(key) + " as a string");
        value.get_to(*fields.at(key));
    }
    return settings;
}

}  // namespace zimblora
