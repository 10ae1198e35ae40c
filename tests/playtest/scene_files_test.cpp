/*
 * Checks that the list of files for each scene holds whatever that scene may read. It draws
 * phrases, effects and tiles through the game's own functions many times over and looks up each
 * resulting path in the scene's list, first for the menu and then for every level. The voice
 * folder is taken from the current language, so one run covers one language.
 */
#include "playtest/scene_files.h"

#include "framework/audio/audio_controller.h"
#include "framework/config/config_main.h"
#include "framework/flow/loading_general.h"
#include "mechanics/letters/animals_name_generator.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

// A variant that comes up one time in ten would escape all 200 draws with a chance of about 7 in
// ten thousand million.
constexpr int kDraws = 200;  // enough to meet every variant

std::string Voice(const std::string& name) { return AudioController::GetVoicePath(name) + ".ogg"; }

// The clips are drawn as the game draws them, so that a variant that the lists leave out shows, whatever
// a play happened to hear.
TEST(SceneFilesInBothLanguages, HoldEveryClipThatTheirSceneCanDraw) {
    TestGame game;
    const SceneFiles lists = ListSceneFiles(ResourceFolder().string());
    const std::string voices = "Sounds/Voice/" + ConfigMain::CurrentLanguage() + "/";
    const auto expectIn = [](const std::set<std::string>& list, const std::string& file,
                             const std::string& scene) {
        EXPECT_TRUE(list.contains(file)) << scene << " may read " << file;
    };

    const std::set<std::string> menu = lists.Of(kMainMenuScene);
    for (int draw = 0; draw < kDraws; ++draw) {
        // The type stays the same, but each call may pick another variant of the phrase, hence the
        // repeated draws.
        for (const VOICE_TYPE phrase : {VOICE_TYPE::MENU_HI, VOICE_TYPE::MENU_ABC})
            expectIn(menu, voices + VoiceDefines::GetVoiceStrByType(phrase) + ".ogg", kMainMenuScene);
    }
    expectIn(menu, "Sounds/Music/" + MusicDefine::GetMusicStrByType(MUSIC_TYPE::MAIN_MENU) + ".ogg",
             kMainMenuScene);

    // One list for each level and one for the menu; a different number ends the test here.
    ASSERT_EQ(lists.scenes.size(), ConfigMain::List_GameScene().size() + 1);
    for (const GameSceneController& level : ConfigMain::List_GameScene()) {
        const std::string& scene = level.SceneName();
        const std::set<std::string> files = lists.Of(scene);
        for (int draw = 0; draw < kDraws; ++draw) {
            for (const auto& phrase : VoiceDefines::Phrases())
                expectIn(files, voices + VoiceDefines::GetVoiceStrByType(phrase.type) + ".ogg", scene);
            for (const auto& effect : SoundDefines::Effects())
                expectIn(files, "Sounds/Effects/" + SoundDefines::GetSoundStrByType(effect.type) + ".ogg",
                         scene);
        }
        // The bonus stage's tiles, each of which the animal may name.
        const LetterEaterStruct letter = AnimalsNameGenerator::LetterAt(level.LangId());
        // Each draw gives a whole list of tiles, so a tenth of the draws, 20, is used.
        for (int draw = 0; draw < kDraws / 10; ++draw) {
            for (const auto& tile : GenerateAvailableLetter::GetAvailableLetterList(
                     ConfigMain::CurrentEnumLanguage(), letter, 5))
                expectIn(files, Voice(AnimalsNameGenerator::GetVoiceLetterStr(tile.strSound, tile.isLetter)),
                         scene);
        }
        for (const std::string& clip : AnimalsNameGenerator::ClipsOf(letter))
            expectIn(files, Voice(clip), scene);
        EXPECT_TRUE(files.contains("Images/Bg/" + level.ImgBg() + ".webp")) << scene;
        // Any tune will do, as this does not ask which one the level plays.
        EXPECT_TRUE(std::ranges::any_of(
            files, [](const std::string& file) { return file.starts_with("Sounds/Music/"); }))
            << scene << " has no tune";
    }
}

}  // namespace
}  // namespace zimblora
