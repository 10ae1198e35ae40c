/*
 * Checks that the game survives one damaged resource file. Each case builds a copy of the
 * installed resources with a single file spoilt, starts a session on it, goes through the menu and
 * plays the first level. Warnings and errors are collected on the way, and exactly one of them
 * must name the spoilt file.
 */
#include <nlohmann/json.hpp>
#include <random>

#include "framework/config/language.h"
#include "framework/config/level_table.h"
#include "playtest/tour.h"
#include "support/scratch_folder.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

namespace fs = std::filesystem;

// File names below carry the language, so one build tests only the files of its own default
// language.
const std::string kLanguage = DEFAULT_LANGUAGE == GAMES_LANGUAGES::ru ? "ru" : "en";
const GameSceneController kFirstLevel = LevelTable().front();

std::string Garbage(const std::string&) {
    // The fixed seed gives the same 3000 bytes on every run, since the standard lays down what
    // mt19937 yields.
    std::mt19937 dice(16);
    std::string bytes(3000, '\0');
    for (char& byte : bytes) byte = static_cast<char>(dice());
    return bytes;
}

// Sound pages around Vorbis data that the decoder cannot take: a codebook whose codes overfill its tree.
std::string BrokenClip(const std::string&) {
    std::ifstream file(fs::path(ZIMBLORA_CORPUS) / "ogg/broken-codebook.ogg", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// A flipped bit that puts a menu tile's picture beyond the right edge of its image.
std::string WithPictureOutside(const std::string& index) {
    auto json = nlohmann::json::parse(index);
    // Texture coordinates run from 0 to 1 across the image, so a left edge of 1.25 lies outside
    // it. The rest of the index stays valid JSON, which tests the check of a single entry and not
    // the parser.
    json["images"]["10-" + kLanguage]["uv"][0] = 1.25;
    return json.dump();
}

struct Damage {
    // It ends up in the test's name, where googletest takes only letters, digits and underscores,
    // and no two alike.
    std::string name;
    std::string file;  // in the resources, with its extension
    std::function<std::string(const std::string& bytes)> damaged;
    std::vector<std::string> alsoSaid;  // besides the one line that names the file
};

// Googletest finds this by its name and signature, and prints the file's path in place of the
// struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.file; }

class DamagedInstallInBothLanguages : public testing::TestWithParam<Damage> {};

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedInstallInBothLanguages,
    testing::Values(
        Damage{"MenuPictureOutsideItsImage", "Images/Atlas/MainMenu_GameButtons01-" + kLanguage + ".json",
               WithPictureOutside},
        Damage{"LevelAtlasOfGarbage", "Images/Atlas/" + kFirstLevel.ArtName() + "_Atlas.json", Garbage},
        Damage{"BackgroundOfGarbage",
               "Images/Bg/" + kFirstLevel.ImgBg() + ".webp",
               Garbage,
               {"Create Error texture"}},
        Damage{"TextTableOfGarbage", "Localization/" + kLanguage + "/popupsLocalizable-" + kLanguage + ".txt",
               Garbage},
        Damage{"MenuMusicThatCannotDecode", "Sounds/Music/music_5.ogg", BrokenClip}),
    [](const auto& damage) { return damage.param.name; });

// The installed resources, but for one file.
fs::path InstallWith(const ScratchFolder& folder, const Damage& damage) {
    const fs::path root = folder.path / "resources";
    for (const auto& entry : fs::recursive_directory_iterator(ResourceFolder())) {
        const fs::path copy = root / relative(entry.path(), ResourceFolder());
        if (entry.is_directory()) {
            // The walk gives a folder before what is in it, so the parent of each link already
            // exists.
            create_directories(copy);
        } else {
            create_symlink(entry.path(), copy);
        }
    }
    std::ifstream good(ResourceFolder() / damage.file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(good), {}};
    // The link has to go before the write. Opening it for output would follow it and overwrite the
    // installed file itself.
    fs::remove(root / damage.file);
    std::ofstream(root / damage.file, std::ios::binary) << damage.damaged(bytes);
    return root;
}

TEST_P(DamagedInstallInBothLanguages, StartsNamesTheFileOnceAndPlaysTheFirstLevel) {
    const Damage& damage = GetParam();
    const ScratchFolder folder;
    Session session({});
    session.backend.resources = Resources(InstallWith(folder, damage));
    std::vector<std::string> problems;
    // The sink is in place before the menu is reached, so that complaints made while loading are
    // caught too.
    log::SetSink([&](log::Kind kind, std::string_view line) {
        if (kind == log::Kind::warning || kind == log::Kind::error) problems.emplace_back(line);
    });

    Finger finger(session, 0);
    ASSERT_TRUE(ArriveAtMenu(session, finger));
    TapFirstTile(finger);
    EXPECT_EQ(PlayLevel(session, kFirstLevel.SceneName(), {}).failure, "");

    // Log lines are matched by the path without its extension: "Sounds/Music/music_5.ogg" is
    // looked for as "Sounds/Music/music_5".
    const std::string resource = damage.file.substr(0, damage.file.rfind('.'));
    const auto namesIt = [&](const std::string& line) { return line.find(resource) != line.npos; };
    EXPECT_EQ(std::ranges::count_if(problems, namesIt), 1) << testing::PrintToString(problems);
    std::erase_if(problems, namesIt);
    // With the line that names the file gone, what is left must equal alsoSaid in number and
    // order. For most cases that means no other problem at all.
    EXPECT_EQ(problems, damage.alsoSaid);
}

}  // namespace
}  // namespace zimblora
