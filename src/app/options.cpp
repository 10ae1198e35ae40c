/*
 * Turns the command line and the JSON settings file into checked values. ParseOptions walks the
 * arguments and hands a window size to ParseSize and a file name to ReadSettings, passing on the
 * same error string, so the message of the innermost failure reaches the caller unchanged. The
 * first fault ends the parse and nothing partial is returned.
 */
#include "app/options.h"

#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/services/resources.h"

namespace zimblora {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The whole text must be one number: "768px" stops at the p and is refused, as is an empty
    // text or a number too large for int.
    const bool isNumber = error == std::errc() && end == text.data() + text.size();
    return isNumber && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const std::string_view> arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // The index moves on to the value only for these two options, since && stops early for the
        // rest; if it then equals the size, the option was the last argument.
        if ((option == "--window" || option == "--settings") && ++i == arguments.size()) {
            error = std::string(option) + " needs a value";
            return std::nullopt;
        }
        if (option == "--window") {
            options.window = ParseSize(arguments[i], error);
            if (!options.window) return std::nullopt;
        } else if (option == "--settings") {
            auto settings = ReadSettings(std::string(arguments[i]), error);
            if (!settings) return std::nullopt;
            options.settings = std::move(*settings);
        } else if (option == "--fullscreen") {
            options.isFullscreen = true;
        } else if (option == "--help") {
            options.isHelp = true;
        } else {
            error = "unknown option " + Quoted(option) + "; try " + std::string(kUsage);
            return std::nullopt;
        }
    }
    return options;
}

std::optional<glm::ivec2> ParseSize(std::string_view text, std::string& error) {
    // "768x1024" splits at index 3 into 768 and 1024. Only the first x splits, so "768x1024x2"
    // leaves "1024x2" for the height, which ParseSide refuses.
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const auto width = ParseSide(text.substr(0, cross));
        const auto height = ParseSide(text.substr(cross + 1));
        if (width && height) return glm::ivec2(*width, *height);
    }
    error = Quoted(text) + " is no window size: give WIDTHxHEIGHT, each from " +
            std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide);
    return std::nullopt;
}

std::optional<Settings> ReadSettings(const std::string& file, std::string& error) {
    const auto failure = [&](const std::string& why) {
        error = "the settings file " + Quoted(file) + " " + why;
        return std::nullopt;
    };
    const auto text = ReadFile(file);
    if (!text) return failure("cannot be read");
    // The parser's own message would quote the file, which may hold a key.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // either, so this one test covers both cases.
    if (!json.is_object()) return failure("is not a well-formed JSON object");

    Settings settings;
    // The map points into the local settings, so a found key writes straight to its member; a key
    // the file leaves out keeps its default.
    const std::map<std::string, std::string*> fields{{"promotionUrl", &settings.promotionUrl},
                                                     {"supportAddress", &settings.supportAddress},
                                                     {"vkUrl", &settings.vkUrl},
                                                     {"facebookUrl", &settings.facebookUrl},
                                                     {"analyticsKey", &settings.analyticsKey},
                                                     {"analyticsKeyEn", &settings.analyticsKeyEn}};
    for (const auto& [key, value] : json.items()) {
        const auto field = fields.find(key);
        if (field == fields.end()) return failure("has the unknown key " + nlohmann::json(key).dump());
        if (!value.is_string()) return failure("must give " + Quoted(key) + " as a string");
        *field->second = value.get<std::string>();
    }
    return settings;
}

}  // namespace zimblora
