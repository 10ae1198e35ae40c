#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zimblora {

// The game's packaged files. A resource's path has no extension: its kind gives that.
class Resources {
public:
    enum class Kind { image, sound, text, json, font };

    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    std::filesystem::path FileOf(std::string_view path, Kind kind) const;
    std::optional<std::string> Read(std::string_view path, Kind kind) const;

private:
    std::filesystem::path root_;
};

}  // namespace zimblora
