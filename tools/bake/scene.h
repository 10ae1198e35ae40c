#pragma once

#include "art.h"
#include "letter.h"

namespace zimblora::bake {

// A scene's folder, as its scene.txt describes it.
struct Scene {
    Path folder;
    int number = 0;
    std::string animal;
    std::map<std::string, std::string> letters;  // by language
    Paint paint;
    std::vector<Path> uses;

    static Scene Read(const Path& folder);

    // Such as "Level_05".
    std::string Name() const;
    std::vector<Path> Backgrounds() const;
    // Its own drawings, then those that it uses.
    Art LoadArt() const;
    Letter LoadLetter(const std::string& language) const;
};

}  // namespace zimblora::bake
