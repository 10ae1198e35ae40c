#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zimblora {

// The whole of a file; nothing when it cannot be read, as a folder cannot.
std::optional<std::string> ReadFile(const std::string& file);

// The game's packaged files. A resource's path has no extension: its kind gives that.
class Resources {
public:
    enum class Kind { image, sound, text, json, font };

    // `root` is a folder, with or without a slash at its end.
    explicit Resources(std::string root);

    std::string FileOf(std::string_view path, Kind kind) const;
    std::optional<std::string> Read(std::string_view path, Kind kind) const;

    // Whether every file that a scene reads is at hand. A backend whose files come over a network says.
    std::function<bool(const std::string& scene)> isSceneAtHand = [](const std::string&) { return true; };
    // Told the path of each file that is read, from the root, such as to list the files of each scene.
    std::function<void(const std::string& file)> onRead;

private:
    std::string root_;
};

}  // namespace zimblora
