/*
 * Plays levels in a simulated session and checks what is said, shown and counted on the way from
 * the greeting to the bonus stage. OpenLevel opens a scene and steps the session until a condition
 * holds, with a CarefulPlayer to finish the letter and a finger for single touches. Many tests run
 * PlayToPraise and then wait for the letter picture to go inactive, by which time the bonus stage
 * has taken over. Clips and events pile up in the session, so a test empties the clips before the
 * stretch it judges.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/config/config_main.h"
#include "framework/flow/loading_general.h"
#include "framework/hud/text_counter_controller.h"
#include "framework/level/games_general.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_step.h"
#include "mechanics/bonus/letter_eater_controller.h"
#include "mechanics/patterns/letter_cover.h"
#include "playtest/careful_player.h"
#include "playtest/level_run.h"

namespace zimblora {
namespace {

constexpr const char* kFox = "Letter_13L";      // catching, with a help hand and the bonus stage
constexpr const char* kZebra = "Letter_9Z";     // drops, without a hand
constexpr const char* kSquirrel = "Letter_2B";  // hidden objects, without the bonus stage

// A level that has just opened.
struct OpenLevel : Session {
    // Returns as soon as the scene is the active one. The animal may still be walking in then, so
    // a test that drags it has to wait for DragService().isWait to clear.
    explicit OpenLevel(const std::string& scene, const SessionOptions& options = {}) : Session(options) {
        OpenAt(scene);
        Until([&] { return engine().scenes.ActiveName() == scene; });
    }

    void Until(const std::function<bool()>& isDone, const std::function<void()>& act = {}) {
        // The limit is 300 seconds of the session's own clock. A given act runs in place of
        // Step(), so it must advance the session itself; otherwise the clock stands still and the
        // limit is never reached.
        for (const double end = Now() + 300; !isDone(); act ? act() : Step()) {
            if (Now() > end) throw std::runtime_error("it never happened");
        }
    }
    void PlayToPraise() {
        CarefulPlayer player(*this);
        Until([] { return Level().IsLevelComplete(); }, [&] { player.Act(); });
        // The player may have been in the middle of a drag when the level completed. Its touch is
        // dropped, and one step lets the game notice, before a test puts its own finger down.
        engine().input.CancelTouches();
        Step();
    }
    void AwaitNextButton() {
        Until([] { return !Level().BtnNextLevel()->isDisable; });
    }
    long Count(const std::string& event) const { return std::ranges::count(events, event); }

    // The phrases since the last call, without folders, variant numbers or language: "hi F_1 my_letter".
    std::string Spoken() {
        std::string phrases;
        // The list is taken and emptied in one go, so a call whose result is ignored serves to
        // discard what was said so far.
        for (const std::string& clip : std::exchange(clips, {})) {
            if (const std::string phrase = PhraseOf(clip); !phrase.empty())
                phrases += (phrases.empty() ? "" : " ") + phrase;
        }
        return phrases;
    }

    // "Sounds/Voice/en/Good/good_03-en" is "good"; a name with capitals keeps its number: "F_1".
    static std::string PhraseOf(std::string_view clip) {
        if (!clip.starts_with("Sounds/Voice/")) return "";
        // Only the length of "-en" matters here, so any two-letter language code is cut off alike.
        clip.remove_suffix(std::string_view("-en").size());
        const std::string_view name = clip.substr(clip.rfind('/') + 1);
        // Finds the last character that is no digit. In "good_03" it is the underscore at 4, and
        // the plain stem "good" remains; in "F_1" the stem has a capital, so the whole name stays.
        // "paint_letter" ends in a letter, so nothing follows that could be a number and it stays
        // whole too.
        const std::size_t number = name.find_last_not_of("0123456789");
        const std::string_view stem = name.substr(0, number);
        const bool isNumbered = number != name.npos && number + 1 < name.size() && name[number] == '_';
        const bool isPlain =
            std::ranges::all_of(stem, [](char c) { return c == '_' || (c >= 'a' && c <= 'z'); });
        return std::string(isNumbered && isPlain ? stem : name);
    }

    Finger finger{*this, 5};
};

Vec2 PlaceOf(const Behaviour* behaviour) { return behaviour->object().Position(); }

// A hint is either a letter's task line, such as F_task, or a clip under a name that begins with
// play_; the slash keeps play_ from matching in the middle of a name.
bool IsHint(const std::string& clip) {
    return clip.find("_task") != clip.npos || clip.find("/play_") != clip.npos;
}

bool IsHandOut() { return !engine().world.FindActive<TutorialObject>().empty(); }

TEST(LevelFlow, GreetingAndPraiseAreSaidInOrderInBothLanguages) {
    OpenLevel level(kFox);
    const bool isRussian = ConfigMain::IsRussian();
    level.Until([] { return !engine().world.FindActive<TutorialObject>().empty(); });
    level.Wait(0.5f);
    EXPECT_EQ(level.Spoken(),
              isRussian ? "hi L_1 my_sound L_sound L_2 paint paint_letter L_letter L_task"
                        : "hi F_1 my_letter F_letter F_letter F_2 paint paint_letter F_letter F_task");

    level.PlayToPraise();
    level.Wait(0.1f);
    // Drops what was said during play and in the first moment after completion, so that the next
    // reading holds the praise alone.
    level.Spoken();
    level.Until([&] { return level.Count("StartLetterEater_Letter_13L") > 0; });
    EXPECT_EQ(level.Spoken(),
              isRussian
                  ? "paint_ready paint_letter L_letter repeat letter L_letter sound L_sound good"
                  : "paint_ready paint_ready_letter F_letter repeat letter F_letter sound F_sound good");
}

// Their letters begin no word, so the animal's own line names the letter, and there is no sound to repeat.
TEST(LevelFlow, TheBearAndTheDeerGreetWithTheirOwnLineAndAskOnlyForTheLetterInBothLanguages) {
    // The language is needed to choose the cases before a level is open, so a short-lived session
    // is asked for it and is gone again before the first OpenLevel.
    const bool isRussian = [] {
        const Session session({});
        return ConfigMain::IsRussian();
    }();
    const struct {
        const char* scene;
        const char* en;  // the name of the letter's clips
        const char* ru;
    } cases[] = {{"Letter_28Tz", "B", "Tz"}, {"Letter_30Mz", nullptr, "Mz"}};
    for (const auto& each : cases) {
        const char* letter = isRussian ? each.ru : each.en;
        // A null name leaves the scene out in that language: Letter_30Mz is played in Russian
        // only.
        if (!letter) continue;
        SCOPED_TRACE(each.scene);
        const std::string x = letter;
        OpenLevel level(each.scene);
        level.Until([] { return !engine().world.FindActive<TutorialObject>().empty(); });
        level.Wait(0.5f);
        EXPECT_EQ(level.Spoken(), "hi " + x + "_1 paint paint_letter " + x + "_letter " + x + "_task");

        level.PlayToPraise();
        level.Wait(0.1f);
        level.Spoken();
        level.Until([&] { return level.Count(std::string("StartLetterEater_") + each.scene) > 0; });
        EXPECT_EQ(level.Spoken(), std::string("paint_ready ") +
                                      (isRussian ? "paint_letter " : "paint_ready_letter ") + x +
                                      "_letter repeat letter " + x + "_letter good next_letter");
    }
}

TEST(LevelFlow, AChildWhoDoesNothingIsHelpedAgainAndAgain) {
    for (const char* scene : {kFox, kZebra, kSquirrel, "Letter_5D"}) {
        OpenLevel level(scene);
        level.Wait(40);
        // The first 40 seconds, with the greeting in them, do not count. In the 60 that follow, 4
        // to 10 hints mean one every 6 to 15 seconds on average.
        level.clips.clear();
        level.Wait(60);
        const auto hints = std::ranges::count_if(level.clips, IsHint);
        EXPECT_GE(hints, 4) << scene;
        EXPECT_LE(hints, 10) << scene;
        // Help must not do the child's work: after all the hints nothing of the letter is painted.
        EXPECT_EQ(LetterPicture().GetInTree<LetterCover>()->Painted(), 0) << scene;
    }
}

TEST(HelpHand, ComesBackSevenSecondsAfterATouchOrTheLastDragAndNeverAfterThePraise) {
    OpenLevel level(kFox);
    level.Until(IsHandOut);
    level.finger.Press(MainAnimal().selfAnim->Bounds().center());
    double touched = level.Now();
    level.finger.Lift();
    EXPECT_FALSE(IsHandOut());
    level.clips.clear();
    level.Until(IsHandOut);
    EXPECT_NEAR(level.Now() - touched, 7, 0.1);
    EXPECT_EQ(std::ranges::count_if(level.clips, IsHint), 0) << "no help is said while the hand is away";
    level.clips.clear();
    level.Wait(1.1f);
    EXPECT_EQ(std::ranges::count_if(level.clips, IsHint), 1) << "a second after the hand";

    level.finger.Tap(MainAnimal().selfAnim->Bounds().center());
    // Four of the seven seconds pass before the drag. If the tap's countdown ran on, the hand
    // would be back about three seconds after the drag instead of seven.
    level.Wait(4);
    level.finger.Press(MainAnimal().selfAnim->Bounds().center());
    level.finger.MoveTo(level.finger.Position() + Vec2(40, 0));
    touched = level.Now();
    level.finger.Lift();
    level.Until(IsHandOut);
    EXPECT_NEAR(level.Now() - touched, 7, 0.1);

    level.PlayToPraise();
    // Looks at every frame up to the bonus stage, so a hand that showed only for a moment would be
    // caught as well.
    level.onFrame = [] { EXPECT_FALSE(IsHandOut()); };
    level.Until([] { return !LetterPicture().IsActive(); });
}

TEST(LevelFlow, TheAnimalStaysPutUntilItHasWalkedInAndNeverLeavesTheView) {
    OpenLevel level(kSquirrel);
    const Vec2 begin = PlaceOf(&MainAnimal());
    level.finger.Press(begin);
    level.finger.MoveTo({300, 300});
    level.finger.Lift();
    EXPECT_EQ(PlaceOf(&MainAnimal()), begin);

    level.Until([] { return !DragService().isWait; });
    const Rect body = MainAnimal().selfAnim->Bounds();
    level.finger.Press({body.center().x, body.top() - 30});
    // The finger goes far down, but the animal's centre is held at the lower edge of the view, so
    // its upper half can still be seen and grabbed.
    level.finger.MoveTo({0, -900});
    level.finger.Lift();
    EXPECT_NEAR(MainAnimal().selfAnim->Bounds().center().y, View().bottom(), 10);
    EXPECT_FLOAT_EQ(MainAnimal().object().Z(), MainAnimal().PointStartPos()->Z());
}

TEST(LevelFlow, FootprintsOverTheLetterLieInFrontOfIt) {
    OpenLevel level(kSquirrel);
    level.Until([] { return !DragService().isWait; });
    const Rect body = MainAnimal().selfAnim->Bounds();
    level.finger.Press({body.center().x, body.top() - 30});
    level.finger.MoveTo(LetterPicture().Position(), 300);
    level.finger.Lift();

    const auto prints = engine().world.FindActive<AnimalsStep>();
    ASSERT_FALSE(prints.empty());
    for (const AnimalsStep* print : prints) {
        const float depth = print->selfSprite->object().Z();
        // A smaller Z is nearer to the viewer. The prints lie 0.1 behind the depth at which the
        // animal stands and must still be in front of the letter.
        EXPECT_FLOAT_EQ(depth, MainAnimal().PointStartPos()->Z() + 0.1f);
        EXPECT_LT(depth, LetterPicture().Z()) << "the letter hides it";
    }
}

TEST(LevelFlow, TheSpelledNameFitsEveryScreenInBothLanguages) {
    // The second screen is much narrower for its height, 0.45 against 0.75, which leaves the eight
    // letters of the Russian name the least room.
    for (const Vec2 screen : {Vec2(768, 1024), Vec2(1080, 2400)}) {
        OpenLevel level("Letter_5D", {.screen = screen});
        level.Wait(2.5f);
        std::string name;
        for (const TextMesh* character : engine().world.FindActive<TextMesh>()) {
            // Each character is a TextMesh of its own, so the joined text also checks that they
            // come in reading order.
            name += character->text;
            EXPECT_GT(MarginInView(character->Bounds()), 20) << character->text;
        }
        EXPECT_EQ(name, ConfigMain::IsRussian() ? "ДАЛМАТИН" : "DOG");
    }
}

TEST(LevelFlow, TheFirstDepartureStands) {
    for (const char* scene : {kSquirrel, kFox}) {
        OpenLevel level(scene);
        level.PlayToPraise();
        level.finger.Tap(PlaceOf(Level().BtnMainMenu()));
        Level().Reinvoke("LoadNextLevel", 0.2f);  // as if the praise ended during the fade
        level.Wait(1);
        EXPECT_EQ(engine().scenes.ActiveName(), kLoadingScene);
        // The loading scene is active in either case; only sceneToLoad tells that the menu, chosen
        // first, was not replaced by the next level.
        EXPECT_EQ(Loading_General::sceneToLoad, kMainMenuScene);
    }
}

TEST(LevelFlow, TheMenuButtonWorksAtEveryMomentOfTheFadeToTheBonusStage) {
    for (int frames = 33; frames < 39; ++frames) {
        OpenLevel level(kFox);
        level.PlayToPraise();
        level.finger.Press(PlaceOf(Level().BtnMainMenu()));
        // The departure is set off directly, with the finger already down on the menu button, so
        // the frames counted from here place the release exactly. Each run lifts the finger one
        // frame later than the last, from 33 to 38.
        Level().Hear({.name = "LoadNextLevel"});
        for (int frame = 0; frame < frames; ++frame) level.Step();
        level.finger.Lift();
        level.Wait(1);
        EXPECT_EQ(engine().scenes.ActiveName(), kLoadingScene) << frames;
    }
}

TEST(BonusStage, StartsOnceHoweverOftenTheButtonIsTapped) {
    OpenLevel level(kFox);
    level.PlayToPraise();
    level.AwaitNextButton();
    for (int tap = 0; tap < 3; ++tap) level.finger.Tap(PlaceOf(Level().BtnNextLevel()));
    // The level's own controller disappears when the bonus stage takes over; by then all three
    // taps have had their chance to be counted.
    level.Until([] { return !GamesGeneral::instance; });
    EXPECT_EQ(level.Count("StartLetterEater_Letter_13L"), 1);
    EXPECT_EQ(level.Count("LevelComplete_Letter_13L"), 1);
}

TEST(BonusStage, TakesTheAnimalOutOfTheChildsHand) {
    OpenLevel level(kFox);
    level.PlayToPraise();
    level.finger.Press(MainAnimal().selfAnim->Bounds().center());
    ASSERT_FALSE(DragService().List_moving_objects().empty());
    level.Until([] { return !LetterPicture().IsActive(); });
    // The finger has stayed down since the praise and now moves on. The animal must no longer
    // follow it, and rests at its beginPosition instead.
    level.finger.MoveTo({-200, -420});
    level.finger.Lift();
    EXPECT_LT(glm::distance(MainAnimal().object().Position(), MainAnimal().beginPosition), 0.01f);
}

TEST(BonusStage, IgnoresWhatIsNoTileAndCompletesOnce) {
    OpenLevel level(kFox);
    level.PlayToPraise();
    level.Until([] { return !LetterPicture().IsActive(); });
    // Registers the animal itself as something to drag, so that the tap reaches the bonus stage
    // with an object that is no letter tile. The mouth must not close on it.
    DragService().AddWatchObject(MainAnimal().object(), {.component = MainAnimal(), .isMoving = true});
    level.finger.Tap(PlaceOf(&MainAnimal()));
    EXPECT_FALSE(MainAnimal().selfAnim->IsHolding("MouthClose"));

    level.Until([] { return LetterEaterController::instance->IsLevelComplete(); });
    level.Wait(0.1f);
    level.clips.clear();
    // A second completion, called by hand after the real one, must not start the closing words
    // again.
    LetterEaterController::instance->LevelComplete();
    level.Wait(0.1f);
    EXPECT_EQ(level.Spoken(), "");
}

TEST(BonusStage, OnlyTheScenesLetterIsEatenAndCountedInRowsAndInTheRunningLine) {
    std::set<LetterEaterController::LETTER_GENERATION_TYPE> kinds;
    // The seed decides which way the letters are generated, so new seeds are played until both
    // ways have come up. If 19 seeds show only one, the test fails instead of going on for ever.
    for (unsigned seed = 1; kinds.size() < 2; ++seed) {
        ASSERT_LT(seed, 20u);
        OpenLevel level(kFox, {.seed = seed});
        level.PlayToPraise();
        level.Until([] { return !LetterPicture().IsActive(); });
        kinds.insert(LetterEaterController::instance->LetterGenerationType());
        level.clips.clear();
        // Tiles are checked on every frame, since one on its way to be eaten may be gone by the
        // end of the stage.
        level.onFrame = [] {
            for (const auto* tile : engine().world.FindActive<LetterEaterObject>())
                EXPECT_TRUE(!tile->isLetterMoveToEat || tile->LetterStruct().strText == "F");
        };
        CarefulPlayer player(level);
        level.Until([] { return LetterEaterController::instance->IsLevelComplete(); }, [&] { player.Act(); });
        EXPECT_GT(TextCounterController::instance->Count(), 0);
        EXPECT_GT(std::ranges::count(level.clips, "Sounds/Effects/khh"), 0);
    }
}

}  // namespace

}  // namespace zimblora
