/*
 * Walks the tables by which the game names its pictures, sounds and texts, turns each entry into a
 * path and keeps the path only if a file lies there. What is kept falls into three layers: boot,
 * levels and one set for each scene, so a file shared by levels is not repeated under each of
 * them. Of() joins the layers again for one scene, and Json() writes them out as they stand.
 */
#include "playtest/scene_files.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/scene_list.h"
#include "framework/audio/audio_controller.h"
#include "framework/config/config_main.h"
#include "framework/flow/loading_general.h"
#include "framework/level/games_general.h"
#include "mechanics/letters/animals_name_generator.h"

namespace zimblora {
namespace {

// Adds the files of `paths` that are under `root`, with the @2x twins of pictures, which a large screen
// reads.
class Lister {
public:
    // Only a reference to the set is kept, so the set must outlive the Lister. A std::map does not
    // move its values when others are added, so a set inside `scenes` can be filled this way.
    Lister(const std::string& root, std::set<std::string>& into) : root_(root), into_(into) {}

    // A path that is not a .webp is its own twin, and the set swallows the duplicate. A name
    // without a file is dropped silently.
    void Add(const std::string& path) {
        for (const std::string& file : {path, Twin(path)}) {
            if (std::filesystem::is_regular_file(root_ / file)) into_.insert(file);
        }
    }
    void Image(const std::string& name) { Add(name + ".webp"); }
    void Atlas(const std::string& name) {
        Image("Images/Atlas/" + name);
        Add("Images/Atlas/" + name + ".json");
    }
    void Voice(const std::string& name) { Add(AudioController::GetVoicePath(name) + ".ogg"); }
    void Tune(MUSIC_TYPE tune) { Add("Sounds/Music/" + MusicDefine::GetMusicStrByType(tune) + ".ogg"); }
    void Phrase(VOICE_TYPE phrase) {
        for (const std::string& variant : VoiceDefines::Variants(phrase))
            Add("Sounds/Voice/" + ConfigMain::CurrentLanguage() + "/" + variant + ".ogg");
    }
    void Folder(const std::string& folder) {
        // directory_iterator throws on a folder that does not exist, so a missing one has to be
        // turned away first.
        if (!std::filesystem::is_directory(root_ / folder)) return;
        for (const auto& entry : std::filesystem::directory_iterator(root_ / folder)) {
            // Subfolders are not entered. Twins need no separate look here, since every file of
            // the folder is taken.
            if (entry.is_regular_file()) into_.insert(folder + "/" + entry.path().filename().string());
        }
    }

private:
    static std::string Twin(const std::string& path) {
        return path.ends_with(".webp") ? path.substr(0, path.size() - 5) + "@2x.webp" : path;
    }

    std::filesystem::path root_;
    std::set<std::string>& into_;
};

}  // namespace

std::set<std::string> SceneFiles::Of(const std::string& scene) const {
    std::set<std::string> files = boot;
    // A scene without an entry gets the boot files alone, which tells nothing of whether it
    // exists.
    if (const auto own = scenes.find(scene); own != scenes.end()) {
        files.insert(own->second.begin(), own->second.end());
        if (scene != kMainMenuScene) files.insert(levels.begin(), levels.end());
    }
    return files;
}

std::string SceneFiles::Json() const {
    // Sets and maps are both sorted, so the same files give the same text whatever order they were
    // found in.
    return nlohmann::json{{"boot", boot}, {"levels", levels}, {"scenes", scenes}}.dump(1) + '\n';
}

SceneFiles ListSceneFiles(const std::string& root) {
    SceneFiles files;
    const std::string& language = ConfigMain::CurrentLanguage();

    Lister boot(root, files.boot);
    boot.Folder("Fonts");
    boot.Folder("Localization/en");  // the English texts stand in for any that a language lacks
    boot.Folder("Localization/" + language);
    boot.Image("Images/Loading-" + language);
    boot.Image("Images/LoadingBack");

    // operator[] makes the entry even if no file is then found for it, and Of() goes by that
    // entry.
    Lister menu(root, files.scenes[kMainMenuScene]);
    for (const std::string& atlas : MenuAtlases()) menu.Atlas(atlas);
    menu.Tune(MUSIC_TYPE::MAIN_MENU);
    menu.Phrase(VOICE_TYPE::MENU_HI);
    menu.Phrase(VOICE_TYPE::MENU_ABC);

    // A level may say any phrase and make any sound, and its bonus stage names letters of its kind at random.
    Lister levels(root, files.levels);
    for (const auto& phrase : VoiceDefines::Phrases()) levels.Phrase(phrase.type);
    for (const auto& effect : SoundDefines::Effects()) {
        for (const std::string& variant : SoundDefines::Variants(effect.type))
            levels.Add("Sounds/Effects/" + variant + ".ogg");
    }
    for (const auto& alphabet : {GenerateAvailableLetter::GetLetters(ConfigMain::CurrentEnumLanguage()),
                                 GenerateAvailableLetter::GetNumbers()}) {
        for (const auto& letter : alphabet)
            levels.Voice(AnimalsNameGenerator::GetVoiceLetterStr(letter.strSound, letter.isLetter));
    }

    const std::vector<SceneEntry> list = SceneList();
    for (const GameSceneController& level : ConfigMain::List_GameScene()) {
        Lister scene(root, files.scenes[level.SceneName()]);
        const LevelArt art = ArtOf(level);
        scene.Image("Images/Bg/" + art.background);
        scene.Atlas(art.atlas);
        for (const std::string& letter : art.letterAtlases) scene.Atlas(letter);
        // The language is part of the name: for the language "en", art named "Cat" would give
        // Cat-en.webp, its twin and Cat-en.json.
        scene.Image("Images/Letters/" + level.ArtName() + "-" + language);
        scene.Add("Images/Letters/" + level.ArtName() + "-" + language + ".json");
        // The tune goes by the place in SceneList(), not by the place in the level table. Each
        // level must therefore be in that list, or the index would be one past its end.
        const auto entry = std::ranges::find(list, level.SceneName(), &SceneEntry::name);
        scene.Tune(GamesGeneral::TuneOf(static_cast<int>(entry - list.begin())));
        for (const std::string& clip :
             AnimalsNameGenerator::ClipsOf(AnimalsNameGenerator::LetterAt(level.LangId())))
            scene.Voice(clip);
    }
    return files;
}

}  // namespace zimblora
