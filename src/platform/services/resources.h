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

    // Where the files that a scene reads are: all at hand, on their way, or not all to be had (the device is
    // offline, or a fetch failed for good). A backend whose files come over a network says.
    enum class Files { here, coming, unreachable };
    std::function<Files(const std::string& scene)> sceneFiles = [](const std::string&) {
        return Files::here;
    };
    // Told the scene that the game goes to next as soon as the player has chosen it, so that its files come
    // first.
    std::function<void(const std::string& scene)> onSceneChosen;
    void ChooseScene(const std::string& scene) const {
        if (onSceneChosen) onSceneChosen(scene);
    }
    // Told the path of each file that is read, from the root, such as to list the files of each scene.
    std::function<void(const std::string& file)> onRead;

private:
    std::string root_;
};

}  // namespace zimblora
