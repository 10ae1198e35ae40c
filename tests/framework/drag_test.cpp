/*
 * Plays finger gestures against the service that drags watched objects, and checks positions,
 * event counts and its lists of moving and released objects. Blocks are hit through their renderer
 * bounds, 100 units to each side of their centre. A press picks objects, moves carry them along,
 * and a release reports them or lets them go quietly. Several tests break that order on purpose,
 * with lost releases, a second finger or objects that vanish.
 */
#include "framework/touch/touchable_object_controller.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

using Rule = TouchableObjectController::TOUCH_OBJECT_RETURN;

// Something to touch, 200 units across.
class Block final : public Renderer {
public:
    Rect LocalBounds() const override { return Rect::Around({}, {200, 200}); }
    void Draw(DrawList&) const override {}
};

class Dragging : public testing::Test {
protected:
    Dragging() {
        service.useTouchBy = touchType::touchTestBy_mesh;
        service.OnTouchDown = {&service, [this] { ++downs; }};
        service.OnTouchUp = {&service, [this] { ++ups; }};
        service.OnMoveObject = {&service, [this] { ++moves; }};
    }

    SceneObject& Watched(Vec3 position) {
        SceneObject& object = NewObject("Block", position);
        object.Add<Block>();
        service.AddWatchObject(object, {.isMoving = true});
        return object;
    }

    TestGame game;
    TouchableObjectController& service = NewObject("Service").Add<TouchableObjectController>();
    int downs = 0, ups = 0, moves = 0;
};

TEST_F(Dragging, AnObjectKeepsItsOffsetFromTheFingerAndComesToTheFront) {
    SceneObject& block = Watched({0, 0, -3});
    game.Press({48, 0});
    game.Step(5);
    EXPECT_EQ(moves, 0);
    game.Move({144, 64});
    // The finger went from (48, 0) to (144, 64), so the block moves by (96, 64) and does not jump
    // to the finger. Its depth changes only for the drag: the drop point below has -3 again.
    EXPECT_EQ(block.Position(), Vec3(96, 64, -10.01f));
    game.Release({144, 64});
    EXPECT_EQ(std::tuple(downs, moves, ups), std::tuple(1, 1, 1));
    EXPECT_EQ(service.List_untouched_objects().at(0)->PointTouchUp(), Vec3(96, 64, -3));
}

TEST_F(Dragging, AReleaseBesideAHeldBackObjectFreesItWithoutAnEvent) {
    SceneObject& block = Watched({});
    // The callback has the last word on the position. It holds the block at x = 50, where it
    // reaches to 150, so the release at 300 is beside it.
    service.OnMoveObjectToPosition = {&service, [](Vec3 target) { return glm::min(target, Vec3(50)); }};
    game.Drag({0, 0}, {300, 0});
    EXPECT_EQ(block.X(), 50);
    EXPECT_EQ(ups, 0);
    EXPECT_TRUE(service.List_moving_objects().empty());
}

TEST_F(Dragging, ThePickRuleChoosesAmongOverlappingObjects) {
    for (const auto& [rule, dragged] :
         {std::pair{Rule::all, "abc"}, {Rule::z_order_front, "b"}, {Rule::distance_min, "a"}}) {
        service.RemoveAllWatchObject();
        service.touchObjectReturn = rule;
        // Both narrower rules meet a tie: b and c share the front depth, a and c are both 24 from
        // the finger. In each case the block added first wins.
        const std::array blocks{&Watched({24, 0, 0}), &Watched({60, 0, -1}), &Watched({-24, 0, -1})};
        game.Drag({0, 0}, {0, 100});
        std::string moved;
        for (int i = 0; i < 3; ++i) {
            if (blocks[i]->Y() > 50) moved += "abc"[i];
        }
        EXPECT_EQ(moved, dragged);
    }
}

TEST_F(Dragging, ASecondFingerCountsOnlyWithMultiTouch) {
    for (const bool isMulti : {false, true}) {
        service.isUseMultyTouch = isMulti;
        SceneObject& block = Watched({});
        // The first finger rests on empty ground, so the block can move only if the second one is
        // followed.
        game.Press({300, 300});
        game.Press({0, 0}, 1);
        game.Move({96, 0}, 1);
        game.Release({96, 0}, 1);
        game.Release({300, 300});
        EXPECT_EQ(block.X(), isMulti ? 96 : 0);
    }
}

TEST_F(Dragging, AFingerThatLiftsOverADraggedObjectDoesNotTakeIt) {
    service.isUseMultyTouch = true;
    SceneObject& block = Watched({});
    game.Press({0, 0});
    game.Press({300, 0}, 1);
    // The second finger went down beside the block and lifts over it; the first must keep hold and
    // carry it to y = 128.
    game.Release({48, 0}, 1);
    game.Move({0, 128});
    EXPECT_EQ(Vec2(block.Position()), Vec2(0, 128));
}

TEST_F(Dragging, AnObjectTakenOverByAnotherFingerRemembersItsDepth) {
    service.isUseMultyTouch = true;
    Watched({0, 0, -3});
    game.Press({0, 0});
    game.Press({48, 0}, 1);
    game.Release({0, 0});
    game.Release({48, 128}, 1);
    // The depth is the one from before the first drag, not a raised one found when the second
    // finger took over.
    EXPECT_EQ(service.List_untouched_objects().at(0)->PointTouchUp(), Vec3(0, 128, -3));
}

TEST_F(Dragging, AGoneOrHiddenObjectIsNeitherHitNorDragged) {
    SceneObject& hidden = Watched({});
    SceneObject& gone = Watched({});
    game.Press({0, 0});
    hidden.SetActive(false);
    gone.Destroy();
    game.Step();
    game.Release({48, 0});
    game.Drag({0, 0}, {100, 0});
    // One press over two blocks gives a single down event. With both gone, neither the release nor
    // the next drag is reported.
    EXPECT_EQ(std::tuple(downs, moves, ups), std::tuple(1, 0, 0));
}

TEST_F(Dragging, NothingSticksToTheNextTouchWhenAReleaseIsLost) {
    const std::function<void()> losses[] = {
        [&] {
            engine().input.CancelTouches();
            game.Step();
        },
        [&] {
            service.isWait = true;
            game.Release({0, 0});
            service.isWait = false;
        },
    };
    const SceneObject& block = Watched({});
    for (const auto& loseRelease : losses) {
        game.Press({0, 0});
        loseRelease();
        // Passes well to the side of the block, which would move only if the lost touch still held
        // it.
        game.Drag({300, 300}, {300, -300});
        EXPECT_EQ(Vec2(block.Position()), Vec2(0));
        EXPECT_EQ(std::exchange(ups, 0), 1) << "the level must hear of it, to put the object back";
    }
}

TEST_F(Dragging, ADragStepMayEndTheDrags) {
    Watched({});
    Watched({});
    // Ends both drags from inside the service's own move step. The single move expected below
    // means that the second block is not reported after its drag has ended.
    service.OnMoveObject = {&service, [this] {
                                ++moves;
                                // Takes the front element anew each time, because EndDrag shortens
                                // the list.
                                while (!service.List_moving_objects().empty())
                                    service.EndDrag(*service.List_moving_objects().front()->selfObj);
                            }};
    game.Drag({0, 0}, {100, 0});
    EXPECT_EQ(moves, 1);
}

}  // namespace

}  // namespace zimblora
