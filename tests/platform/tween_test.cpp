/*
 * Checks tweens by starting them on one object, running the game for a set time and comparing
 * where the object or value has got to. The fixture's listener sits on that same object and is
 * reached by method name, so the strings in the options must match the names it lists in HEARS.
 * Where no time is given, the expected numbers rest on a duration of one second.
 */
#include "support/test_game.h"

namespace zimblora {
namespace {

using namespace tween;

class Listener final : public Behaviour {
public:
    HEARS(Behaviour, Done, Again, Watch)

    void Done() { ++done; }
    // Starts another tween of no duration that calls this again, so the chain has no end of its
    // own.
    void Again() {
        ++done;
        ValueTo(object(), {.time = 0, .onComplete = "Again"});
    }
    void Watch(float value) { latest = value; }

    int done = 0;
    float latest = 0;
};

class Tween : public testing::Test {
protected:
    TestGame game;
    SceneObject& object = NewObject("Mover");
    Listener& listener = object.Add<Listener>();
};

// The move starts at 1 s from x = 100, so its 200 units take 2 s and x is 200 at 2 s. A start read
// at once would have been 0. The y set halfway survives, as only x was given.
TEST_F(Tween, ReadsItsStartAfterTheDelayAndWritesOnlyItsAxes) {
    MoveTo(object, {.x = 300, .speed = 100, .delay = 1, .ease = Ease::linear, .onComplete = "Done"});
    game.Run(0.5f);
    object.SetX(100);
    game.Run(1.5f);
    EXPECT_NEAR(object.X(), 200, 1);
    object.SetY(40);
    game.Run(1.1f);
    EXPECT_EQ(object.Position(), Vec3(300, 40, 0));
    EXPECT_EQ(listener.done, 1);
}

// The jump comes before the delay has passed; the way home then ends at 2 s.
TEST_F(Tween, FromJumpsAtOnceAndComesHome) {
    ScaleFrom(object, {.x = 0, .delay = 1});
    EXPECT_EQ(object.Scale(), Vec3(0, 1, 1));
    game.Run(2.1f);
    EXPECT_EQ(object.Scale(), Vec3(1));
}

TEST_F(Tween, WorksInTheWorldUnlessToldOtherwise) {
    SceneObject& child = object.AddChild("Child");
    object.SetX(100);
    object.Mirror();
    // X() is in the world: the mirrored parent at 100 puts a local 30 at 100 - 30 = 70.
    for (const auto& [isLocal, x] : {std::pair(false, 30.f), std::pair(true, 70.f)}) {
        MoveTo(child, {.x = 30, .time = 0, .local = isLocal});
        game.Step();
        EXPECT_EQ(child.X(), x);
    }
}

TEST_F(Tween, OfNoDurationEndsOnTheNextFrameSoAChainCannotHang) {
    // This call counts 1 and each of the three frames adds one more, not a whole chain at once.
    listener.Again();
    game.Step(3);
    EXPECT_EQ(listener.done, 4);
}

TEST_F(Tween, ReplacesOnlyARunningOneOfItsKind) {
    using Start = void (*)(SceneObject&, TweenOptions);
    const struct {
        Start first, second;
        float delay;
        // 0 where the second tween replaces the first, 1 where the first still ends. A From
        // replaces a To, but a By does not. With a delay of 2, the first ends before the second
        // starts.
        int firstCompletes;
    } cases[] = {{MoveTo, MoveFrom, 0, 0},   {MoveTo, MoveTo, 2, 1},     {MoveTo, MoveBy, 0, 1},
                 {ScaleFrom, ScaleTo, 0, 0}, {RotateTo, RotateTo, 0, 0}, {RotateTo, RotateBy, 0, 1},
                 {ValueTo, ValueTo, 0, 1}};
    for (const auto& each : cases) {
        listener.done = 0;
        each.first(object, {.z = 1, .onComplete = "Done"});
        game.Run(0.5f);
        each.second(object, {.z = 2, .delay = each.delay});
        // Long enough for a delay of 2 and the motion, so nothing runs on into the next case.
        game.Run(4);
        EXPECT_EQ(listener.done, each.firstCompletes) << &each - cases;
    }
}

TEST_F(Tween, StopTakesWaitingOnesAndLeavesTheChildren) {
    SceneObject& child = object.AddChild("Child");
    MoveTo(object, {.x = 10, .delay = 1});
    // The listener is named since the child has none: Done goes to the parent's, which must hear
    // it though the parent's own tween was stopped.
    MoveTo(child, {.y = 10, .onComplete = "Done", .listener = object});
    Stop(object);
    game.Run(3);
    EXPECT_EQ(child.Position(), Vec3(0, 10, 0));
    EXPECT_EQ(listener.done, 1);
}

TEST_F(Tween, StandsStillWhileInactiveOrPausedUnlessUnscaled) {
    MoveTo(object, {.x = 10});
    ValueTo(object, {.to = 10, .unscaled = true, .onUpdate = "Watch"});
    object.SetActive(false);
    game.Run(2);
    object.SetActive(true);
    engine().clock.timeScale = 0;
    game.Run(0.5f);
    EXPECT_EQ(object.X(), 0);
    // Only the half second after waking counts, for the unscaled tween alone: had the 2 s asleep
    // counted, the value would be 10.
    EXPECT_NEAR(listener.latest, 5, 0.01f);
}

TEST_F(Tween, RotateToLosesOneTurnOfALongWay) {
    // A way of more than half a turn loses 360: from 10 to 330 is 320, so it turns by -40 and is
    // at 350 halfway. It loses one turn only: 765 becomes 405, halfway 202.5.
    const float cases[][3] = {{0, 90, 45}, {10, 330, 350}, {350, 30, 10}, {0, 765, 202.5f}};
    for (const auto& [from, to, halfway] : cases) {
        object.SetAngle(from);
        RotateTo(object, {.z = to, .ease = Ease::linear});
        game.Run(0.5f);
        EXPECT_NEAR(object.Angle(), halfway, 0.1f) << from << " to " << to;
        Stop(object);
    }
}

TEST_F(Tween, PingPongReturnsAndNeverCompletes) {
    MoveBy(object, {.x = 100, .ease = Ease::linear, .loop = Loop::pingPong, .onComplete = "Done"});
    // Each leg takes a second, so at 3.75 s it is three quarters of the way back on the second
    // return: 100 - 75 = 25.
    game.Run(3.75f);
    EXPECT_NEAR(object.X(), 25, 0.1f);
    EXPECT_EQ(listener.done, 0);
}

TEST_F(Tween, APathLeadsFromTheObjectThroughItsNodesAtAnEvenPace) {
    auto& path = object.Add<TweenPath>();
    path.nodes = {{50, 50, 0}, {400, 0, 0}};
    MoveAlong(object, path, {.speed = 60, .ease = Ease::linear, .onComplete = "Done"});
    float nearest = 100;
    Vec2 last{};
    EXPECT_TRUE(game.RunUntil([&] {
        // At 60 units a second, a frame of 1/60 s covers 1 unit. A jump to the first node or a
        // rush on the longer leg would exceed the limit.
        EXPECT_LT(Distance(std::exchange(last, object.Position()), object.Position()), 1.01f);
        nearest = std::min(nearest, Distance(last, {50, 50}));
        return listener.done > 0;
    }));
    EXPECT_LT(nearest, 1);
    EXPECT_LT(Distance(last, {400, 0}), 0.01f);
}

}  // namespace
}  // namespace zimblora
