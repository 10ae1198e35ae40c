/*
 * Runs moving objects frame by frame and measures where they really go: wanderers, hoppers,
 * swaying scenery and particles. The tests read positions and angles after game.Step or game.Run
 * and compare them with limits, so they hold for any path within the rules. Where one run could
 * pass by luck, the motion is repeated or followed for many frames.
 */
#include "framework/util/useful_features.h"
#include "mechanics/motion/move_item_by_screen.h"
#include "mechanics/motion/move_random_traectory.h"
#include "mechanics/motion/object_rotation.h"
#include "mechanics/scenery/scenery.h"
#include "support/test_game.h"

namespace zimblora {
namespace {

TEST(Wandering, GoesOnNearTheViewFacingItsWayMirroredOrNot) {
    TestGame game;
    // Mirroring turns the way the picture faces from 40 degrees to 180 - 40 = 140.
    for (const auto& [scale, pictureAngle] : {std::pair{1.f, 40.f}, {-1.f, 140.f}}) {
        SceneObject& bee = NewObject("Bee");
        bee.SetScaleX(scale);
        bee.Add<MoveRandomTraectory>().StartMove();
        game.Step(3);
        EXPECT_GT(glm::dot(glm::normalize(Vec2(bee.Position())), UnitVector(pictureAngle)), 0.95f);

        float travelled = 0;
        Vec2 step{};
        for (int frame = 0; frame < 3600; ++frame) {
            const Vec2 before = bee.Position();
            game.Step();
            // step still holds the move of the frame before, as it is renewed only below. Very
            // short steps, and the zero one at the start, give no usable direction.
            if (glm::length(step) > 1) {
                ASSERT_GT(glm::dot(glm::normalize(step), UnitVector(bee.Angle() + pictureAngle)), 0.999f);
            }
            step = Vec2(bee.Position()) - before;
            travelled += glm::length(step);
            ASSERT_GT(MarginInView({bee.Position(), {}}), -150);
        }
        // 3600 frames are 60 seconds, so this is a speed of about 200 a second.
        EXPECT_NEAR(travelled / 60, 200, 5);
    }
}

TEST(Hopping, LandsWithinReachAndWhollyInView) {
    TestGame game;
    auto& hop = NewObject("Star").Add<MoveItemByScreen>();
    for (int i = 0; i < 30; ++i) {
        const Vec2 from = hop.object().Position();
        hop.MoveObject({300, 200});
        game.Run(2.1f);
        // A hop is thus between 100 and 400 long.
        EXPECT_NEAR(Distance(from, hop.object().Position()), 250, 150.01f);
        EXPECT_GT(MarginInView(Rect::Around(hop.object().Position(), {300, 200})), 0);
    }
}

TEST(Hopping, HeadsForTheViewWhenNoPlaceFits) {
    TestGame game;
    auto& hop = NewObject("Star", {2000, 0, 0}).Add<MoveItemByScreen>();
    EXPECT_LT(hop.GetNewPos().x, 1700);
}

TEST(Swaying, SwingsEquallyFarToBothSidesTheShortWay) {
    TestGame game;
    for (int i = 0; i < 6; ++i) {
        SceneObject& reed = NewObject("Reed");
        reed.Add<ObjectRotation>();
        Vec2 range{};
        for (int frame = 0; frame < 700; ++frame) {
            game.Step();
            // Brings the angle into -180 to 180, so that 350 counts as a swing of 10 to the other
            // side.
            const float angle = std::remainder(reed.Angle(), 360.f);
            range = {std::min(range.x, angle), std::max(range.y, angle)};
        }
        EXPECT_NEAR(range.y, 12.5f, 2.5f);
        EXPECT_NEAR(range.x, -range.y, 0.01f);
    }
}

TEST(Particles, TheFirstBatchFillsTheViewAndLaterOnesQueueUpBeyondTheirEdge) {
    using enum ParticlesGenerationController::SIDE_TYPE;
    for (const auto& [side, outwards] : {std::pair{up, 1.f}, {down, -1.f}}) {
        TestGame game;
        engine().atlases.SetOfScene("Level_18_Atlas");
        auto& source = AddParticles<ParticlesItem>({.image = "bubble",
                                                    .from = side,
                                                    .firstCount = {3, 3.99f},
                                                    .count = {20, 20},
                                                    .interval = {1, 1}});
        game.Run(1.5f);
        const auto items = source.object().GetAllInTree<ParticlesItem>();
        // The first count, 3 to 3.99, is cut to 3, and 1.5 seconds have room for one later batch
        // of 20.
        ASSERT_EQ(items.size(), 23u);
        const Vec2 size = items[0]->selfSprite->Size();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Vec2 place = items[i]->object().Position();
            // Multiplying by outwards flips the lower side up, so one comparison serves both.
            // Items 0 to 2 must fail it and the later ones pass.
            EXPECT_EQ(place.y * outwards > View().top() + size.y / 2 - 1, i >= 3);
            for (std::size_t earlier = 3; earlier < i; ++earlier) {
                EXPECT_GE(Distance(place, items[earlier]->object().Position()), 2 * size.x);
            }
        }
    }
}

}  // namespace

}  // namespace zimblora
