/*
 * Builds scroll lists of 200 by 150 cells, 10 units apart, and checks where the cells land, how a
 * list settles after a hard release or a removal, and which gestures move it. Each test makes its
 * TestGame before its lists, since their objects live in that game. Gestures go through the game's
 * input, and results are read from the positions of the cells or of the content.
 */
#include "menu/scroll/ui_scroll_view.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

using enum UIScrollController::UIScrollDirection;
using enum UIScrollController::UIScrollAlign;

// Sets direction, alignment, spacing and room before AddItems creates the cells that depend on
// them. The room is centred on the origin, so a room 450 wide runs from -225 to 225.
UIScrollController& MakeList(UIScrollController::UIScrollDirection direction,
                             UIScrollController::UIScrollAlign alignment, Vec2 room, int cells = 44) {
    auto& list = NewObject("List").Add<UIScrollController>();
    list.UIScrollView = list.object().AddChild("Content").Add<UIScrollView>();
    // The auto& return type hands back the added component itself; plain auto would return a copy.
    list.prefab_ScrollItem = [](SceneObject & cell) -> auto& { return cell.Add<UIScrollItem>(); };
    list.scrollDirectionType = direction;
    list.scrollAlignType = alignment;
    list.distanceBetweenItems = {10, 10};
    list.rectScrollConteiner = Rect::Around({}, room);
    list.SetRectScrollTouch(list.rectScrollConteiner);
    list.AddItems(cells, {200, 150});
    return list;
}

// In a room of 450 by 600 two columns take 200 + 10 + 200 = 410, so the centres lie at -105 and
// 105, and the top row at 300 - 75 = 225. With fill the outer cells touch the edges instead, at
// -125 and 125. A room narrower than a cell still gets one column, starting at the left edge: -75
// + 100 = 25. Horizontal lists fill a column from top to bottom before starting the next.
TEST(ScrollList, LaysItsCellsOut) {
    TestGame game;
    const struct {
        UIScrollController& list;
        Vec2 grid, firstCell, secondCell;
    } cases[] = {
        {MakeList(vertical, none, {450, 600}), {2, 22}, {-105, 225}, {105, 225}},
        {MakeList(vertical, center, {450, 600}), {2, 22}, {-105, 225}, {105, 225}},
        {MakeList(vertical, fill, {450, 600}), {2, 22}, {-125, 225}, {125, 225}},
        {MakeList(vertical, fill, {300, 600}), {1, 44}, {0, 225}, {0, 65}},
        {MakeList(vertical, fill, {150, 600}), {1, 44}, {25, 225}, {25, 65}},
        {MakeList(horisontal, center, {600, 330}), {22, 2}, {-200, 80}, {-200, -80}},
        {MakeList(horisontal, fill, {600, 200}), {44, 1}, {-200, 25}, {10, 25}},
        {MakeList(horisontal, fill, {600, 100}), {44, 1}, {-200, -25}, {10, -25}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        EXPECT_EQ(each.list.UIScrollView->GridSize(), each.grid);
        EXPECT_EQ(Vec2(each.list.GetItemsList()[0]->object().Position()), each.firstCell);
        EXPECT_EQ(Vec2(each.list.GetItemsList()[1]->object().Position()), each.secondCell);
    }
}

TEST(ScrollList, AHardReleaseStopsOnACellsEdgeAndARemovalClosesTheGap) {
    TestGame game;
    auto& list = MakeList(horisontal, none, {600, 200});
    list.scrollingType = UIScrollController::UIScrollingType::hard;
    game.Drag({100, 0}, {-150, 0});
    ASSERT_TRUE(game.RunUntil([&] { return !list.isScrolling; }, 3));
    // Cells are 210 apart, so cell 2 starts at -200 + 420 = 220. Ending at -200 means the list
    // moved exactly two steps, although the finger moved 250.
    EXPECT_FLOAT_EQ(list.GetItemsList()[2]->object().X(), -200);

    list.RemoveItem(2, 0.5f);
    EXPECT_FALSE(list.isScrollEnable);
    game.Run(0.7f);
    EXPECT_TRUE(list.isScrollEnable);
    // Index 2 now belongs to the cell that was number 3, which has slid into the freed place.
    EXPECT_FLOAT_EQ(list.GetItemsList()[2]->object().X(), -200);
}

TEST(ScrollList, MovesOnlyForADragThatIsLongEnoughAndGlidesOnlyAfterAFlick) {
    using Event = UIScrollController::UISCROLL_EVENT;
    const struct {
        const char* name;
        int cells;
        std::function<void(TestGame&)> gesture;
        // An empty list of events means that they are not compared. Flags left out of a case are
        // false.
        std::vector<Event> events;
        bool moves, glides;
    } cases[] = {
        {"9 units",
         44,
         [](TestGame& game) {
             game.Drag({0, 0}, {0, 9});
         },
         {Event::touchBegin, Event::touchEnd}},
        {"11 units",
         44,
         [](TestGame& game) {
             game.Drag({0, 0}, {0, 11});
         },
         {Event::touchBegin, Event::scrollBegin, Event::scrollEnd},
         true},
        {"a flick",
         44,
         [](TestGame& game) {
             game.Drag({0, -200}, {0, 200}, 0.1f);
         },
         {},
         true,
         true},
        {"a rest before the lift",
         44,
         [](TestGame& game) {
             game.Press({0, -200});
             // Six long moves are followed by twelve of 0.2 units. The lift must go by the speed
             // of the rest and not by that of the earlier sweep, or the list would glide.
             for (int i = 1; i <= 6; ++i) game.Move({0, -200 + 400 * i / 6.f});
             // A resting finger still creeps.
             for (int i = 1; i <= 12; ++i) game.Move({0, 200 + 0.2f * i});
             game.Release({0, 202.4f});
         },
         {},
         true,
         false},
        {"a list that fits",
         2,
         [](TestGame& game) {
             // The same flick as above, but two cells fit in one row of the room, so nothing may
             // move.
             game.Drag({0, -200}, {0, 200}, 0.1f);
         },
         {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TestGame game;
        auto& list = MakeList(vertical, none, {450, 600}, each.cells);
        std::vector<Event> events;
        list.OnUIScrollEvent = {&list, [&](Event event) {
                                    // Updates are left out because their number depends on how
                                    // many frames the gesture takes.
                                    if (event != Event::scrollUpdate) events.push_back(event);
                                }};
        const float start = list.UIScrollView->object().Y();
        each.gesture(game);
        // Read before the game runs on, which separates what the finger moved from what the list
        // does by itself. A glide has to add more than 50 units, so a small settling does not
        // count.
        const float released = list.UIScrollView->object().Y();
        game.Run(2);
        if (!each.events.empty()) {
            EXPECT_EQ(events, each.events);
        }
        EXPECT_EQ(released != start, each.moves);
        EXPECT_EQ(list.UIScrollView->object().Y() > released + 50, each.glides);
    }
}

}  // namespace

}  // namespace zimblora
