/*
 * Follows the way from one scene to the next: the loading scene, the camera fade and the scaling
 * of the level to the screen. The loading tests run the real loading scene between empty targets
 * and note which scene opens, when, and which textures are held. The other tests create the
 * objects they need directly in a game without such a scene list. Times are game seconds, counted
 * from the creation of each TestGame.
 */
#include "framework/config/config_main.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/flow/loading_general.h"
#include "framework/flow/scale_controller.h"
#include "framework/images/sprite_textures_controller.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

std::vector<SceneEntry> Scenes() {
    return {{kLoadingScene, BuildLoadingScene},
            {kMainMenuScene, [] {}},
            {"Letter_32Ju", [] {}},
            {"Letter_13L", [] {}}};
}

bool Leaves(TestGame& game) {
    // One frame first, so that the loading scene is active. Otherwise the level being left would
    // already satisfy the condition below.
    game.Step();
    return game.RunUntil([] { return engine().scenes.ActiveName() != kLoadingScene; }, 10);
}

TEST(Loading, ATargetThatIsNoLevelOfThisLanguageLeadsToTheMenu) {
    // The last target is the name of a Russian level, which the English build does not know.
    for (const char* target : {"", "Nowhere", "Letter_4G"}) {
        // A new game for each target starts the clock at zero again, which the time check below
        // needs.
        TestGame game(Scenes());
        Loading_General::sceneToLoad = target;
        ASSERT_TRUE(Leaves(game)) << target;
        EXPECT_EQ(engine().scenes.ActiveName(), kMainMenuScene) << target;
        EXPECT_NEAR(engine().clock.time, 4.6, 0.1);
    }
}

TEST(LoadingInBothLanguages, DecodesTheImagesOfItsTargetAndNoOthers) {
    const struct {
        const char *scene, *background, *atlas, *english, *russian;
    } rows[] = {
        {"Letter_32Ju", "Bg_Desert", "Level_32_Atlas", "Level_02_AtlasLetter_en", "Level_32_AtlasLetter_ru"},
        {"Letter_13L", "Bg_Autumn", "Level_13_Atlas", "Level_F_AtlasLetter_en", "Level_13_AtlasLetter_ru"},
    };
    // Both rows share one game, so the second also shows that the images of the first level were
    // let go.
    TestGame game(Scenes());
    for (const auto& row : rows) {
        Loading_General::GoTo(row.scene);
        ASSERT_TRUE(Leaves(game));
        EXPECT_EQ(engine().scenes.ActiveName(), row.scene);
        std::vector<std::string> images;
        for (const auto& entry : SpriteTexturesController::TexturesContainer())
            images.push_back(entry.texture->name);
        // Compares the order too: background, level atlas, then the letter atlas of the language.
        EXPECT_EQ(images, (std::vector<std::string>{row.background, row.atlas,
                                                    ConfigMain::IsRussian() ? row.russian : row.english}));
    }
}

// The page's answer for the target's files: coming until `hereAt` or `lostAt` seconds, then here or not to be
// had. Whatever the loading scene decodes meanwhile would be read before its files are here.
TEST(Loading, OpensItsTargetOnlyWithAllItsFilesAndGoesBackToTheMenuWhenTheyCannotCome) {
    constexpr float kNever = 1e9f;
    // The target opens 0.6 s after the answer, but not before 4.6 s: an answer at 7 gives 7.6 and
    // one at 6 gives 6.6, while one at 2 would give 2.6 and waits until 4.6.
    const struct {
        float hereAt, lostAt;
        const char* opens;
        float openedAt;
        int problems;
    } rows[] = {
        {0, kNever, "Letter_13L", 4.6f, 0},    // here at once: the loading scene's steps as ever
        {7, kNever, "Letter_13L", 7.6f, 0},    // the picture stays until the files are here
        {kNever, 2, kMainMenuScene, 4.6f, 1},  // they cannot come: back to the menu, with one line
        {kNever, 6, kMainMenuScene, 6.6f, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hereAt);
        TestGame game(Scenes());
        engine().resources.sceneFiles = [&](const std::string& scene) {
            // The menu's files count as present, so the way back stays open when the target's
            // cannot come.
            if (scene != "Letter_13L") return Resources::Files::here;
            const double now = engine().clock.time;
            if (now >= row.lostAt) return Resources::Files::unreachable;
            if (now < row.hereAt) {
                // While files are on their way, only the loading scene's own pictures may be held.
                for (const auto& entry : SpriteTexturesController::TexturesContainer())
                    EXPECT_TRUE(entry.texture->name.starts_with("Loading"))
                        << entry.texture->name << " at " << now;
                return Resources::Files::coming;
            }
            return Resources::Files::here;
        };
        Loading_General::GoTo("Letter_13L");
        ASSERT_TRUE(Leaves(game));
        EXPECT_EQ(engine().scenes.ActiveName(), row.opens);
        EXPECT_NEAR(engine().clock.time, row.openedAt, 0.15);
        EXPECT_EQ(game.problems.size(), row.problems);
    }
}

TEST(CameraFade, FadingOutStartsFromOpaqueEvenInTheMiddleOfAnotherFade) {
    TestGame game;
    CameraFadeController::CameraFadeIn({.delay = 0});
    game.Run(0.1f);
    // From a delayed call, as in play: the old fade still has its turn in that frame.
    struct Fader final : Behaviour {
        void Fade() { CameraFadeController::CameraFadeOut(); }
        HEARS(Behaviour, Fade)
    };
    NewObject("Fader").Add<Fader>().Invoke("Fade", 0);
    game.Run(0.3f);
    // Half is left after 0.3 s when the fade begins at full opacity; beginning at the faint value
    // the first fade had reached would give less.
    EXPECT_NEAR(CameraFadeController::CameraFadeObj().color.a, 0.5f, 0.06f);
}

TEST(CameraFade, LeavingSilencesTheSoundAndKeepsItsColourForTheNextScene) {
    TestGame game;
    Audio().PlayMusic(MUSIC_TYPE::GAME_1);
    CameraFadeController::CameraFadeObj();
    CameraFadeController::CameraFadeIn(NewObject("Level"), "", kWhite);
    game.Run(0.7f);
    EXPECT_EQ(CameraFadeController::CameraFadeObj().color, kWhite);
    EXPECT_FALSE(Audio().IsMusicPlayNow());

    engine().scenes.Load("Empty");
    game.Step();
    // The overlay is transparent in the new scene but still white.
    EXPECT_EQ(CameraFadeController::CameraFadeObj().color, White(0));
}

TEST(ScaleController, ShrinksTheLevelOnlyOnScreensNarrowerThanNineBySixteen) {
    // A width of 576 on 1024 is exactly nine by sixteen. 512 gives 0.5 against 0.5625, so the
    // level shrinks to about 0.889 of its size.
    for (const auto& [width, scale] : {std::pair{512.f, 0.8894f}, {576.f, 1.f}, {768.f, 1.f}}) {
        TestGame game({}, {.screen = {width, 1024}});
        auto& level = NewObject("Level", {100, 0, 3}).Add<Behaviour>();
        NewObject("ScaleContainer").Add<ScaleController>().Init(level);
        EXPECT_NEAR(level.object().WorldScale().y, scale, 0.0001f);
        // The position shrinks along with the size, from 100 to about 88.9, while the depth is
        // left alone.
        EXPECT_NEAR(level.object().X(), 100 * scale, 0.01f);
        EXPECT_EQ(level.object().Z(), 3);
    }
}

}  // namespace

}  // namespace zimblora
