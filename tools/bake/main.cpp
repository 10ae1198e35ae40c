/*
 * Runs one bake command chosen by the first word of the command line. Run looks it up in kCommands
 * and hands over the remaining words; main turns exceptions into a message and an exit code.
 */
#include <iostream>

#include "menu.h"
#include "previews.h"
#include "resources.h"

namespace zimblora::bake {
namespace {

using Arguments = std::vector<std::string>;

struct Command {
    std::string name;
    std::string parameters;
    void (*run)(const Arguments&);
};

// The words in `parameters` are both the usage text and the count that Run checks, so they must
// match the indices each function uses. SIZE and PAGE go through std::stoi, which throws on a word
// that is no number.
const Command kCommands[] = {
    {"sheet", "SOURCE OUT.png", [](const Arguments& a) { DrawPreview(a[0], a[1]); }},
    {"icon", "FILE.svg SIZE OUT.png", [](const Arguments& a) { DrawIcon(a[0], std::stoi(a[1]), a[2]); }},
    {"scene", "FOLDER RESOURCES", [](const Arguments& a) { BakeSceneAtlas(Scene::Read(a[0]), a[1]); }},
    {"letter", "FOLDER LANGUAGE RESOURCES",
     [](const Arguments& a) { BakeLetter(Scene::Read(a[0]), a[1], a[2]); }},
    {"atlas", "FOLDER NAME RESOURCES", [](const Arguments& a) { BakeFolderAtlas(a[0], a[1], a[2]); }},
    {"menu", "FOLDER RESOURCES", [](const Arguments& a) { BakeMenuAtlas(a[0], a[1]); }},
    {"tiles", "SCENES LANGUAGE PAGE RESOURCES",
     [](const Arguments& a) { BakeMenuTiles(a[0], a[1], std::stoi(a[2]), a[3]); }},
    {"screen", "FILE.svg NAME RESOURCES", [](const Arguments& a) { BakeScreen(a[0], a[1], a[2]); }},
};

int Run(const Arguments& words) {
    for (const Command& command : kCommands) {
        // "icon" has three parameters and so needs four words. A wrong count ends in the usage
        // text, just like an unknown name.
        if (words.size() != 1 + SplitWords(command.parameters).size() || words[0] != command.name) continue;
        command.run({words.begin() + 1, words.end()});
        return 0;
    }
    std::cerr << "usage:\n";
    for (const Command& command : kCommands)
        std::cerr << "  bake " << command.name << ' ' << command.parameters << '\n';
    return 2;
}

}  // namespace
}  // namespace zimblora::bake

int main(int argc, char** argv) {
    try {
        return zimblora::bake::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // Catches BakeError and the standard library's exceptions alike. Failure gives 1, wrong
        // usage 2.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
