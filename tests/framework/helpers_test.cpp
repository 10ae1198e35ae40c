/*
 * Tests small helpers: random draws, progress along a path and the object pool. Random results are
 * checked by drawing many times and comparing the set of outcomes, so a failure may mean a wrong
 * range as well as a wrong rule. The path and pool tests need a running game for their objects;
 * the draws do without one.
 */
#include <set>

#include "framework/util/food_types.h"
#include "framework/util/object_pool.h"
#include "framework/util/useful_features.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

TEST(Draws, AnIdAvoidsThePreviousOneUnlessThereIsNoOther) {
    // The upper end is excluded: 1 to 4 draws 1, 2 or 3, less the previous one. With a single
    // candidate the previous id comes again, and the empty range 5 to 5 gives its start.
    const struct {
        int from, to, previous;
        std::set<int> drawn;
    } rows[] = {{1, 4, 2, {1, 3}}, {1, 4, 3, {1, 2}}, {1, 4, -1, {1, 2, 3}}, {1, 2, 1, {1}}, {5, 5, 5, {5}}};
    for (const auto& row : rows) {
        std::set<int> drawn;
        for (int i = 0; i < 100; ++i)
            drawn.insert(UsefulFeatures::GenerateRndId(row.from, row.to, row.previous));
        EXPECT_EQ(drawn, row.drawn);
    }
}

TEST(Draws, AListIsDistinctAndNoLongerThanItsRange) {
    // A count of 0 still yields one number and a count of 9 is cut to the five available, but an
    // empty range yields none.
    for (const auto& [to, count, size] :
         {std::tuple{5, 5, 5u}, {5, 3, 3u}, {5, 0, 1u}, {5, 9, 5u}, {0, 2, 0u}}) {
        const std::vector<int> list = UsefulFeatures::GenerateRandomList(0, to, count);
        EXPECT_EQ(list.size(), size);
        EXPECT_EQ(std::set(list.begin(), list.end()).size(), size);
    }
}

TEST(Draws, AHopelessRedrawEndsWithItsBestCandidate) {
    // The draws reach from 0 to 9, so the wanted score of 100 cannot be met and the highest draw
    // is returned.
    EXPECT_EQ(DrawUntil([] { return random::Int(0, 10); },
                        [](int value) { return static_cast<float>(value); }, 100),
              9);
}

TEST(Draws, EveryFoodComesUpInItsOwnCategoryOnly) {
    std::set<std::string> images;
    for (const auto category : {FOOD_CATEGORY::FRUITS, FOOD_CATEGORY::MEAT, FOOD_CATEGORY::VEGGIES}) {
        for (int i = 0; i < 200; ++i) {
            const FOOD_TYPE food = FoodTypes::FoodTypeByCategory(category);
            ASSERT_EQ(FoodTypes::FoodCategoryByType(food), category);
            images.insert(FoodTypes::FoodTypeToString(food));
        }
    }
    // The set holds image names, so two foods sharing a picture would lower this number.
    EXPECT_EQ(images.size(), 17u);
    EXPECT_EQ(FoodTypes::FoodTypeToString(FOOD_TYPE::NONE), "");
}

TEST(PathProgress, IsThatOfTheNearestTestedPoint) {
    TestGame game;
    const auto& path =
        NewObject("Path").Add<BezierPath>(std::vector<Vec2>{{0, 0}, {100, 0}, {200, 0}, {300, 0}});
    // The points lie evenly on a line, so x is 300 times the progress. In the first row a step of
    // 0.3 tests x = 0, 90, 180, 270 and the end; 90 is nearest to 100, hence 0.3. A point too far
    // away gives 0, even below the start.
    const struct {
        Vec2 point;
        float start, step, progress;
    } rows[] = {
        {{100, 20}, 0, 0.3f, 0.3f},   {{299, 0}, 0, 0.3f, 1},  // the end is always tested
        {{100, 0}, 0.5f, 0.1f, 0.5f},                          // never behind the start
        {{150, 101}, 0.2f, 0.1f, 0},                           // too far from the path
        {{290, 0}, 0, 0, 1},                                   // a step of nothing still ends
    };
    for (const auto& row : rows) {
        EXPECT_NEAR(UsefulFeatures::GetBezierCurveProgressByPoint(path, row.point, row.start, row.step),
                    row.progress, 0.001f);
    }
}

TEST(ObjectPool, HandsCopiesOutAgainOldestFirstAndSkipsDestroyedOnes) {
    TestGame game;
    auto& pool = NewObject("Pool").Add<ObjectPoolController>(
        [](SceneObject& root) -> ObjectPoolItem& { return root.Add<ObjectPoolItem>(); });
    auto &first = pool.getObject(), &second = pool.getObject(), &third = pool.getObject();
    // Returned in another order than created, so the checks below can tell the order of return
    // from that of creation.
    for (ObjectPoolItem* item : {&second, &first, &third}) item->ReturnToPool();
    EXPECT_FALSE(first.object().IsActive());
    third.object().Destroy();
    game.Step();

    EXPECT_EQ(&pool.getObject(), &second);
    EXPECT_EQ(&pool.getObject(), &first);
    EXPECT_TRUE(first.object().IsActive());
    // The third returned copy was destroyed, so this request gets another item, which must know
    // its pool too.
    EXPECT_TRUE(pool.getObject().objectPool.Is(pool));
}

}  // namespace

}  // namespace zimblora
