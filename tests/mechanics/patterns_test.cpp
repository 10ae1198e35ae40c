/*
 * Checks how a letter gets uncovered: cleaners that travel along its strokes, patterns that show
 * step by step, and the points laid out on each letter's shape. For the cleaners, MoveTo sets a
 * target on the current path and SetBorder limits how far the cleaner may go, and the tests vary
 * the order of these two calls. Progress runs from 0 to 1 along a path, and motion happens only
 * while the game runs.
 */
#include "framework/config/config_main.h"
#include "mechanics/layers.h"
#include "mechanics/layout/letter_points.h"
#include "mechanics/patterns/pattern.h"
#include "mechanics/patterns/pattern_cleaner_controller.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

using TYPE = PatternController::PATTERN_ACTYVATE_TYPE;

// Two strokes 1000 long, to the right from (0, 0) and from (0, 200).
class Cleaners : public testing::Test {
protected:
    Cleaners() {
        controller.prefab_PatternCleaner = [](SceneObject& root) -> PatternCleaner& {
            root.layer = kCleanerLayer;
            root.Add<Collider>(Rect::Around({}, Vec2(60)));
            return root.Add<PatternCleaner>();
        };
        for (const float y : {0.f, 200.f}) {
            controller.list_PatternPath.push_back({NewObject("Path").Add<BezierPath>(
                std::vector<Vec2>{{0, y}, {300, y}, {700, y}, {1000, y}})});
        }
        // The prefab and both paths are in place before this first step, so a test finds the
        // cleaners ready when it asks for them.
        game.Step();
    }

    PatternCleaner& First() { return *controller.Cleaner(0); }

    // Must stay above controller: members are built in the order of declaration, and NewObject
    // needs a running game.
    TestGame game;
    PatternCleanerController& controller = NewObject("Cleaners").Add<PatternCleanerController>();
};

TEST_F(Cleaners, OneStopsAtItsBorderUntilItsTargetGrowsAgain) {
    controller.SetBorder(0.3f);
    controller.MoveTo(0.5f);
    game.Run(1);
    EXPECT_FLOAT_EQ(First().CurProgress(), 0.3f);
    controller.SetBorder(1);
    // The border is open now, but 0.4 is less than the 0.5 asked for before, so the cleaner stays
    // at 0.3. Only the larger target of 0.6 sets it going again.
    controller.MoveTo(0.4f);
    game.Run(1);
    EXPECT_FLOAT_EQ(First().CurProgress(), 0.3f);
    controller.MoveTo(0.6f);
    game.Run(1);
    // Progress is a share of the stroke's length, so 0.6 of 1000 is 600. The curve's raw parameter
    // 0.6 would give 604.8, outside the tolerance.
    EXPECT_NEAR(First().object().X(), 600, 1);
}

TEST_F(Cleaners, OneThatWasSentToItsEndTooEarlyStillGetsThere) {
    controller.SetBorder(0.8f);
    controller.MoveTo(1);
    // Asking for the end makes the next path current at once, although the first cleaner is still
    // held at 0.8. That is why the border is later raised for path 0 by its index.
    EXPECT_EQ(controller.GetCurrentPath(), 1);
    EXPECT_TRUE(controller.Cleaner(1)->object().IsActive());
    game.Run(2);
    controller.SetBorder(1, 0);
    game.Run(1);
    EXPECT_EQ(First().CurProgress(), 1);
    EXPECT_FALSE(First().object().IsActive());
}

TEST_F(Cleaners, OneThatWasSentToItsEndOnItsWayToItsBorderStillGetsThere) {
    controller.SetBorder(0.5f);
    controller.MoveTo(0.6f);
    // Short enough that the cleaner is still moving when its target changes to the end.
    game.Run(0.2f);
    controller.MoveTo(1);
    game.Run(2);
    controller.SetBorder(1, 0);
    game.Run(1);
    EXPECT_EQ(First().CurProgress(), 1);
    EXPECT_TRUE(First().IsPathComplete());
}

TEST_F(Cleaners, AnAnimalDrawsOneAlongOnlyFromAheadAndItWipesWhatItTouches) {
    engine().contacts.LetTouch(kCleanerLayer, kCleanerPusherLayer);
    engine().contacts.LetTouch(kCleanerLayer, kItemLayer);
    // The animal's box already overlaps the cleaner at 0, but its centre lies behind it at -50, so
    // nothing may move. At 100 it is ahead, and the cleaner follows and passes over the piece at
    // 90.
    SceneObject& animal = NewObject("Animal", {-50, 0, 0});
    animal.layer = kCleanerPusherLayer;
    animal.Add<Collider>(Rect::Around({}, Vec2(200)));
    engine().atlases.SetOfScene("Level_13_Atlas");
    SceneObject& piece = NewObject("Cover", {90, 0, 0});
    piece.layer = kItemLayer;
    piece.Add<Collider>(Rect::Around({}, Vec2(10)));
    const Sprite& cover = piece.Add<Sprite>(Sprite::Options{"egg_1"});
    piece.Add<PatternActivator>();

    controller.SetBorder(1);
    controller.ActivatePath();
    game.Run(1);
    EXPECT_EQ(First().CurProgress(), 0);
    EXPECT_EQ(cover.color.a, 1);
    animal.SetX(100);
    game.Run(2);
    EXPECT_NEAR(First().object().X(), 100, 15);
    EXPECT_EQ(cover.color.a, 0);
}

TEST(Patterns, ShowingAStepShowsEveryEarlierOne) {
    const struct {
        TYPE type;
        Vec2 point;
        const char* shown;
    } cases[] = {
        {TYPE::current, {205, 0}, "xxx-"},
        {TYPE::current, {150, 0}, "----"},
        {TYPE::nearest, {150, 0}, "xx--"},
        {TYPE::last, {}, "xxxx"},
    };
    // The steps stand at 0, 100, 200 and 300. The point 205 lies on the third, so three show; 150
    // lies on none, so current shows nothing, while nearest meets a tie between 100 and 200 and
    // takes the earlier. The last type needs no point.
    for (const auto& [type, point, expected] : cases) {
        TestGame game;
        BuildObject([](SceneObject& root) {
            root.Add<PatternController>();
            for (const float x : {0.f, 100.f, 200.f, 300.f}) {
                SceneObject& step = root.AddChild("Step", {x, 0, 0});
                step.Add<Collider>(Rect::Around({}, Vec2(20)));
                step.Add<Pattern>();
            }
        });
        PatternController::instance->ActivatePattern(type, point);
        std::string shown;
        for (const auto& step : PatternController::instance->List_Pattern())
            shown += step->IsAcivated() ? 'x' : '-';
        EXPECT_EQ(shown, expected);
    }
}

TEST(LetterPoints, EveryStrokeOfEveryLetterGetsSomeAndNoTwoCrowdInBothLanguages) {
    TestGame game;
    for (const auto& level : ConfigMain::List_GameScene()) {
        const std::string path = "Images/Letters/" + level.ArtName() + "-" + ConfigMain::CurrentLanguage();
        const auto shape =
            ParseLetterShape(engine().resources.Read(path, Resources::Kind::json).value_or(""));
        ASSERT_TRUE(shape) << path;
        const auto points = LetterPoints(*shape, 145);
        EXPECT_GE(points.size(), 4u) << shape->text;
        for (int stroke = 0; stroke < std::ssize(shape->strokes); ++stroke)
            EXPECT_GT(std::ranges::count(points, stroke, &LetterPoint::stroke), 0) << shape->text;
        // Compares each pair once, across strokes as well, so points must also keep apart where
        // two strokes meet or cross.
        for (auto a = points.begin(); a != points.end(); ++a) {
            for (auto b = a + 1; b != points.end(); ++b)
                EXPECT_GT(Distance(a->position, b->position), 60) << shape->text;
        }
    }
}

}  // namespace

}  // namespace zimblora
