/*
 * Runs the moving scenery on an open scene and checks where it goes over time. Backdrop builds a
 * scene with one background and the scenery under test, and All then collects the components to
 * measure. The tests advance the game by frames or seconds and compare positions, so most of their
 * numbers come from the view, which is 768 units wide and reaches 384 to either side of the
 * centre.
 */
#include "mechanics/scenery/scenery.h"

#include <set>

#include "framework/util/useful_features.h"
#include "mechanics/scenery/flyers.h"
#include "mechanics/scenery/leaves_and_snow.h"
#include "mechanics/scenery/sea_animals_step.h"
#include "mechanics/scenery/sea_bg_fish.h"
#include "mechanics/scenery/sky_moving.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

// An open scene with a background, that atlas and what `addScenery` makes.
class Backdrop : public TestGame {
public:
    // The scene's builder runs with the scene, not in this constructor, so it captures by copy.
    // The atlas is set first because the scenery takes its images from it, and the one Step at the
    // end lets the scene's objects start.
    Backdrop(const char* atlas, std::function<void()> addScenery)
        : TestGame({{"Scene",
                     [=] {
                         engine().atlases.SetOfScene(atlas);
                         PlaneTextureController::AddTo(NewObject("Background"), {.pngName = "Bg/Bg_Bog"});
                         addScenery();
                     }}},
                   {.screen = {1536, 2048}}) {
        Step();
    }

    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> all;
        for (SceneObject* root : engine().world.Roots()) {
            // Inactive objects are included, so items resting in a pool are counted and can be
            // found too.
            std::ranges::copy(root->GetAllInTree<T>(SceneObject::Include::inactive), std::back_inserter(all));
        }
        return all;
    }
};

TEST(Scenery, EveryKindIsStillInViewAndMovingAfterMinutesWithoutPilingUp) {
    const std::tuple<const char*, const char*, std::function<void()>> rows[] = {
        {"leaves", "Level_11_Atlas", [] { AddFallingLeaves(); }},
        {"snow", "Level_30_Atlas", [] { AddParticles<WinterSnowflake>({.image = "snowflake"}); }},
        {"bubbles", "Level_18_Atlas", [] { AddBubbles(); }},
        {"fish", "Level_18_Atlas",
         [] {
             AddFishLanes({.image = "fish_1", .lanes = {200, 400, 600}});
         }},
        {"clouds", "Level_13_Atlas",
         [] {
             AddClouds({.speed = {1, 2}});
         }},
        {"floating", "Level_11_Atlas",
         [] {
             AddFloatingProp({.image = "leaf_1", .at = {40, 40}});
         }},
        {"turning", "Level_07_Atlas",
         [] {
             AddTurningProp({.image = "sails", .at = {662, 470}});
         }},
        {"fireflies", "Level_22_Atlas", [] { AddWanderingFlyers({.image = "firefly", .count = 2}); }},
        {"bird", "Level_102_Atlas", [] { AddCrossingFlyers({.image = "far_bird"}); }},
        {"butterfly", "Level_11_Atlas", [] { AddButterfly(); }},
        {"dragonfly", "Level_01_Atlas", [] { AddDragonfly(); }},
    };
    for (const auto& [name, atlas, addScenery] : rows) {
        SCOPED_TRACE(name);
        Backdrop game(atlas, addScenery);
        // Five minutes give a kind time to drift out of view, stop, or pile up objects.
        game.Run(300);
        const auto seen = [] {
            std::vector<Vec2> corners;
            for (const Quad& quad : engine().Draw()) {
                // An empty rectangle at the first corner turns the margin into a test of that
                // point: it must lie more than one unit inside the view.
                if (MarginInView({quad.corners[0], {}}) > 1) corners.push_back(quad.corners[0]);
            }
            return corners;
        };
        const auto before = seen();
        // Something that crosses the view may be outside it at this moment, so it gets 15 more
        // seconds to show up in a new place.
        EXPECT_TRUE(game.RunUntil([&] { return !seen().empty() && seen() != before; }, 15));
        // The count includes inactive renderers, so a pool that keeps growing would fail here as
        // well.
        EXPECT_LT(Backdrop::All<Renderer>().size(), 40u);
        EXPECT_EQ(game.problems, std::vector<std::string>{});
    }
}

TEST(Scenery, AFishComesBackAtTheEdgeItCameFromWithOneWobble) {
    Backdrop game("Level_18_Atlas", [] {
        AddFishLanes({.image = "fish_1", .lanes = {200}, .speed = {400, 400}});
    });
    const SeaBgFish& fish = *Backdrop::All<SeaBgFish>().front();
    for (int lap = 0; lap < 3; ++lap) {
        // One lap runs from well inside the view to the moment the fish is put back left of the
        // centre.
        ASSERT_TRUE(game.RunUntil([&] { return fish.object().X() > 300; }));
        ASSERT_TRUE(game.RunUntil([&] { return fish.object().X() < 0; }));
        // The fish restarts with its centre half its own width beyond the left edge, so it is just
        // out of sight and does not pop into view.
        EXPECT_FLOAT_EQ(fish.object().X(), View().left() - fish.selfSprite->Size().x / 2);
        EXPECT_NEAR(fish.object().Y(), fish.StartPos().y, 0.01f);
    }
    game.Step();
    int tweens = 0;
    engine().tweens.ForEachOf(fish.object(), [&](auto&) { ++tweens; });
    // After three laps the number of tweens is still two; a wobble added on each return would have
    // raised it.
    EXPECT_EQ(tweens, 2);
}

TEST(Scenery, FishLanesBalanceTheirDirectionsAndFillEvenWithoutGaps) {
    Backdrop game("Level_18_Atlas", [] {
        AddFishLanes({.image = "fish_1", .lanes = std::vector(9, 200.f), .gap = {0, 0}});
    });
    float sum = 0;
    int count = 0;
    for (const SeaBgFishHighway& lane : Backdrop::All<SeaBgFishGeneration>().front()->list_Highway) {
        sum += lane.currentDirection;
        // After an odd number of lanes the directions must add up to 1: +1, then +1 -1 +1, and so
        // on. The first lane therefore goes the positive way and the following ones cancel out in
        // pairs.
        if (++count % 2 == 1) {
            EXPECT_EQ(sum, 1);
        }
    }
}

TEST(Scenery, ACloudDriftsByTheFrameAndWrapsAroundTheBackground) {
    Backdrop game("Level_11_Atlas", [] { AddClouds({.images = {"cloud_1"}, .speed = {0.5f, 0.5f}}); });
    const SkyStruct& cloud = Backdrop::All<SkyMoving>().front()->list_Skys.front();
    SceneObject& drifting = cloud.skySprite->object();
    // The cloud may drift either way, so the positions below are mirrored by the sign of its
    // speed.
    const float way = Sign(cloud.speedCurrent);
    const float width = cloud.skySprite->Size().x;
    // The cloud wraps once it is past 384 + width. From 0.75 short of that, one frame at speed 0.5
    // leaves it 0.25 short, and the next takes it 0.25 beyond.
    drifting.SetX(way * (384 + width - 0.75f));
    // A step of 0.1 seconds still moves the cloud by 0.5, because its speed counts per frame and
    // not per second.
    engine().Step(0.1f);
    EXPECT_FLOAT_EQ(drifting.X(), way * (384 + width - 0.25f));
    game.Step();
    EXPECT_FLOAT_EQ(drifting.X(), -way * (384 + width / 2));
}

TEST(Scenery, ASeaFootprintSendsItsBubbleUpAfreshEachTimeItIsUsed) {
    Backdrop game("Level_18_Atlas", [] {});
    auto& pool = NewObject("Footprints").Add<ObjectPoolController>();
    pool.prefabObject = [](SceneObject&) -> ObjectPoolItem& { return SeaFootprint().Instantiate(); };
    // The second round starts after the first footprint has gone inactive, so the pool can hand it
    // out again, and its bubble must start from the new place.
    for (const float x : {-100.f, 200.f}) {
        auto& step = pool.getObject<SeaAnimalsStep>();
        step.object().SetXY({x, 0});
        step.StartFadeOut();
        const SceneObject& bubble = step.script_SeaWaterBubble->object();
        game.Step();
        EXPECT_NEAR(bubble.Y(), 0, 2);
        EXPECT_EQ(engine().Draw().size(), 3u);  // with the background
        ASSERT_TRUE(game.RunUntil([&] { return !step.object().IsActive(); }, 2.2f));
        EXPECT_NEAR(bubble.X(), x, 0.01f);
        // The bubble has risen by 49 to 101 units when its footprint goes inactive.
        EXPECT_NEAR(bubble.Y(), 75, 26);
    }
}

TEST(Scenery, AFlyerDrawnFromTheSideIsNeverOnItsBack) {
    Backdrop game("Level_102_Atlas", [] { AddCrossingFlyers({.image = "far_bird", .speed = {400, 400}}); });
    const SceneObject& bird = Backdrop::All<Sprite>().front()->object();
    std::set<float> ways;
    for (int frame = 0; frame < 6000; ++frame) {
        const Vec2 before = bird.Position();
        game.Step();
        // Near and beyond the edges the bird may turn round or be put back, and a jump there says
        // nothing about its flight.
        if (std::abs(before.x) > 300) continue;
        const Vec2 step = Vec2(bird.Position()) - before;
        ways.insert(Sign(step.x));
        // The bird's own x axis must point along its flight, to within about 8 degrees.
        ASSERT_GT(glm::dot(glm::normalize(step), bird.ToWorld().m[0]), 0.99f);
        // An upward y axis means that a bird flying left is mirrored and not turned upside down.
        ASSERT_GT(bird.ToWorld().m[1].y, 0);
    }
    // Both directions must have occurred, or the checks above would have covered only one side.
    EXPECT_EQ(ways.size(), 2u);
}

}  // namespace

}  // namespace zimblora
