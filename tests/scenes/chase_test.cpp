/*
 * Plays the catching scenes with a simple chasing finger and checks that the chase is neither too
 * easy nor too hard. CatchingScenes gives the scenes that the current language has,
 * DragOntoTheChased plays one of them and returns what it counted, and the first test holds those
 * counts against limits. The other tests leave the chased animal alone until it puts out its
 * tongue, and compare the letter, the name and the bonus stage of each scene with a table. Each
 * scene is opened in a Session of its own.
 */
#include "framework/config/config_main.h"
#include "mechanics/bonus/letter_eater_controller.h"
#include "mechanics/catching/level_general_catching.h"
#include "mechanics/letters/animals_name_generator.h"
#include "playtest/finger.h"
#include "support/sights.h"

namespace zimblora {
namespace {

// What one play of a scene came to.
struct Chase {
    int catches = 0;
    float pushed = 0;   // seconds
    float chasing = 0;  // seconds with the chased animal on a stroke
};

// A child who aims at nothing finer: she holds the animal by its middle and heads for where the other one
// just was.
Chase DragOntoTheChased(const std::string& scene) {
    constexpr float kChildSpeed = 260;
    // The aim is renewed at most every half second, so the finger trails behind an animal that
    // keeps moving.
    constexpr double kReactionTime = 0.5;
    // Ends the loop even if the level is never completed.
    constexpr double kPatience = 200;
    Session session({});
    OpenAt(scene);
    EXPECT_TRUE(session.WaitForScene(scene));
    while (DragService().isWait) session.Step();

    // A reference to the scene's own animal, so it can be taken only once the scene is open.
    const CatchingLittleAnimal& chased =
        *GamesGeneral::instance.As<LevelGeneralCatching>()->script_LittleAnimal;
    Finger finger(session, 0);
    finger.Press(MainAnimal().object().Position());
    Chase chase;
    Vec2 aim = finger.Position();
    for (double nextLook = 0; !Level().IsLevelComplete() && session.Now() < kPatience;) {
        // The place and the jump are noted before the finger moves. The loop has no step of its
        // own: time passes inside MoveTowards, and the lines after it compare the new state with
        // this one.
        const Vec3 before = chased.object().Position();
        const bool wasJumping = chased.IsJumping();
        // While the animal is off its path the finger keeps heading for the last place where it
        // was seen on one.
        if (chased.IsOnPath() && session.Now() > nextLook) {
            aim = before;
            nextLook = session.Now() + kReactionTime;
        }
        finger.MoveTowards(aim, kChildSpeed);
        // Adds 1 on the change from not jumping to jumping, so a jump that lasts thirty frames is
        // one catch.
        chase.catches += chased.IsJumping() && !wasJumping;
        // This comes after the catches are counted, so a catch is not lost when the animal is off
        // its path, but such frames add nothing to the times below.
        if (!chased.IsOnPath()) continue;
        chase.chasing += session.FrameTime();
        // A change of place on the stroke without a jump is taken for a push.
        if (!chased.IsJumping() && chased.object().Position() != before) chase.pushed += session.FrameTime();
    }
    return chase;
}

std::vector<std::string> CatchingScenes() {
    const Session session({});
    std::vector<std::string> scenes;
    for (const char* name : {"1A", "3W", "6E", "7Ee", "8J", "13L", "18R", "19S", "20T", "24C", "27Sch",
                             "28Tz", "30Mz", "32Ju", "100", "106", "107", "109"}) {
        const std::string scene = std::string("Letter_") + name;
        // Scenes that the current language does not have are left out here, so the tests need no
        // check of their own.
        if (ConfigMain::GetLevelStructBySceneName(scene)) scenes.push_back(scene);
    }
    return scenes;
}

TEST(Chase, DraggingOntoTheChasedBothPushesAndCatchesInBothLanguages) {
    for (const std::string& scene : CatchingScenes()) {
        SCOPED_TRACE(scene);
        const Chase chase = DragOntoTheChased(scene);
        // The limits work from both sides. Too few catches or hardly any pushing means that the
        // finger does not get through to the animal, and a time on the stroke outside 8 to 40
        // seconds means that the level is over too soon or drags on.
        EXPECT_GE(chase.catches, 3);
        EXPECT_GT(chase.pushed, 0.2f);
        EXPECT_GT(chase.chasing, 8);
        EXPECT_LT(chase.chasing, 40);
    }
}

TEST(Chase, LeftAloneOnItsStrokeTheChasedPutsOutItsTongueInBothLanguages) {
    for (const std::string& scene : CatchingScenes()) {
        SCOPED_TRACE(scene);
        Session session({});
        OpenAt(scene);
        ASSERT_TRUE(session.WaitForScene(scene));
        const CatchingLittleAnimal& chased =
            *GamesGeneral::instance.As<LevelGeneralCatching>()->script_LittleAnimal;
        // A negative index stands for a bone that the animation does not have.
        if (chased.selfAnim->BoneIndex("Mouth") < 0) continue;  // a ball has nothing to put out
        while (!chased.IsOnPath()) session.Step();
        bool isOut = false;
        // Steps on until the clip is playing or eight seconds have gone by. Nothing is pressed
        // meanwhile, so the animal has to do it unprompted.
        for (const double until = session.Now() + 8; !isOut && session.Now() < until; session.Step())
            isOut = chased.selfAnim->IsPlaying("ShowTongue");
        EXPECT_TRUE(isOut);
        // The clip could play on an animal without such a bone, and nothing would be seen of it.
        EXPECT_GE(chased.selfAnim->BoneIndex("Tongue"), 0) << "it has none to put out";
    }
}

// A role left empty in the table keeps its null letter, which is how a row says that its scene is
// absent in that language.
struct Role {
    const char* letter = nullptr;  // none where the language does not play the scene
    const char* name = nullptr;    // as it is spelled
};

struct Cast {
    const char* scene;
    Role en;
    Role ru;
    bool hasBonusStage;
};

TEST(Chase, EachSceneTeachesItsOwnCharacterWithItsAnimalAndHasItsBonusStageInBothLanguages) {
    // The doubled backslash is a single one in the name itself and stands between its two words.
    const Cast cast[] = {
        {"Letter_1A", {"A", "ALLIGATOR"}, {"А", "АЛЛИГАТОР"}, true},
        {"Letter_3W", {"W", "WOLF"}, {"В", "ВОЛК"}, true},
        {"Letter_6E", {"4", "FOUR"}, {"Е", "ЕНОТ"}, false},
        {"Letter_7Ee", {"H", "HEDGEHOG"}, {"Ё", "ЁЖ"}, false},
        {"Letter_8J", {"G", "GIRAFFE"}, {"Ж", "ЖИРАФ"}, false},
        {"Letter_13L", {"F", "FOX"}, {"Л", "ЛИСА"}, true},
        {"Letter_18R", {"X", "X-RAY\\FISH"}, {"Р", "РЫБА"}, false},
        {"Letter_19S", {"E", "ELEPHANT"}, {"С", "СЛОН"}, true},
        {"Letter_20T", {"T", "TIGER"}, {"Т", "ТИГР"}, false},
        {"Letter_24C", {"7", "SEVEN"}, {"Ц", "ЦЫПЛЁНОК"}, true},
        {"Letter_27Sch", {}, {"Щ", "ЩУКА"}, false},
        {"Letter_28Tz", {"B", "BEAR"}, {"Ъ", "МИШКА\\ОБЪЕДАЛА"}, true},
        {"Letter_30Mz", {}, {"Ь", "ОЛЕНЬ"}, true},
        {"Letter_32Ju", {"2", "TWO"}, {"Ю", "ЮРУМИ"}, true},
        {"Letter_100", {"0", "ZERO"}, {"0", "НОЛЬ"}, false},
        {"Letter_106", {"6", "SIX"}, {"6", "ШЕСТЬ"}, false},
        {"Letter_107", {"C", "CAT"}, {"7", "СЕМЬ"}, true},
        {"Letter_109", {"V", "VAMPIRE\\BAT"}, {"9", "ДЕВЯТЬ"}, false},
    };
    for (const Cast& each : cast) {
        SCOPED_TRACE(each.scene);
        Session session({});
        const Role role = ConfigMain::CurrentLanguage() == "ru" ? each.ru : each.en;
        // Checked both ways: a scene that the table leaves out must be missing from the
        // configuration, and one that it names must be there. Letter_27Sch, for instance, has to
        // exist in Russian and to be absent otherwise.
        ASSERT_EQ(ConfigMain::GetLevelStructBySceneName(each.scene) != nullptr, role.letter != nullptr);
        if (!role.letter) continue;
        OpenAt(each.scene);
        ASSERT_TRUE(session.WaitForScene(each.scene));
        EXPECT_EQ(SceneLetter().letterSrtuct.strText, role.letter);
        EXPECT_EQ(SceneLetter().strAnimalName, role.name);
        // A bonus stage where none belongs fails just as a missing one does.
        EXPECT_EQ(bool(LetterEaterController::instance), each.hasBonusStage);
    }
}

}  // namespace

}  // namespace zimblora
