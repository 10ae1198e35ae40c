/*
 * Reads a scene's folder and scene.txt into a Scene, and loads the art and letter that it names.
 * Read checks that the folder has a number and that an animal and paint are given; whether the
 * animal's character exists is found out only in LoadArt.
 */
#include "scene.h"

#include <cstdio>

namespace zimblora::bake {
namespace {

// The main animal stands large for its greeting.
constexpr float kAnimalDensity = 1.5f * kLargeDensity;

Color ReadColor(const Line& line, size_t index) {
    const std::string& word = line.Word(index);
    if (!word.starts_with('#')) line.Fail('"' + word + "\" is not a colour such as #b47cf0");
    return Rgb(std::stoul(word.substr(1), nullptr, 16));
}

}  // namespace

Scene Scene::Read(const Path& folder) {
    // The path is resolved first, so that a folder given as "." still has its real name to read
    // the number from.
    Scene scene{.folder = weakly_canonical(folder)};
    // The text after the number is ignored: level13_fox gives 13.
    if (std::sscanf(scene.folder.filename().c_str(), "level%d", &scene.number) != 1) {
        throw BakeError(folder, "a scene's folder is named like level13_fox");
    }
    const Path file = scene.folder / "scene.txt";
    // A repeated setting replaces the earlier one, except for use, whose files add up.
    for (const Line& line : ReadLines(file)) {
        const std::string& key = line.Word(0);
        if (key == "animal") {
            scene.animal = line.Word(1);
        } else if (key == "en" || key == "ru") {
            scene.letters[key] = line.Word(1);
        } else if (key == "paint") {
            scene.paint = {ReadColor(line, 1), ReadColor(line, 2), ReadColor(line, 3)};
        } else if (key == "use") {
            for (size_t i = 1; i < line.words.size(); ++i)
                scene.uses.push_back(ArtRoot(file) / line.words[i]);
        } else {
            line.Fail("unknown setting \"" + key + '"');
        }
    }
    if (scene.animal.empty()) throw BakeError(file, "names no animal");
    // An outline with alpha 0 is taken to mean that no paint line was read.
    if (scene.paint.outline.a == 0) throw BakeError(file, "gives no paint");
    return scene;
}

std::string Scene::Name() const { return (number < 10 ? "Level_0" : "Level_") + std::to_string(number); }

std::vector<Path> Scene::Backgrounds() const {
    auto files = SvgFilesIn(folder);
    std::erase_if(files, [](const Path& file) { return !IsBackground(file); });
    return files;
}

Art Scene::LoadArt() const {
    auto files = SvgFilesIn(folder);
    std::erase_if(files, IsBackground);
    files.insert(files.end(), uses.begin(), uses.end());
    Art art;
    // The animal is known by its file's name, whether it lies in the folder or among the used
    // files.
    for (const Path& file : files) art.Add(file, file.stem() == animal ? kAnimalDensity : kLargeDensity);
    // Callers look up the animal's rig with at(), relying on this check.
    if (!art.rigs.contains(animal))
        throw BakeError(folder / "scene.txt", "there is no character \"" + animal + '"');
    return art;
}

Letter Scene::LoadLetter(const std::string& language) const {
    if (!letters.contains(language)) throw BakeError(folder / "scene.txt", "teaches nothing in " + language);
    return {FindGlyph(ArtRoot(folder) / "letters", language, letters.at(language)), paint};
}

}  // namespace zimblora::bake
