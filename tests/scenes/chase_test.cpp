#include "framework/config/config_main.h"
#include "mechanics/catching/level_general_catching.h"
#include "playtest/finger.h"
#include "support/sights.h"

namespace zimblora {
namespace {

struct Chase {
    int catches = 0;
    float pushed = 0;   // seconds
    float chasing = 0;  // seconds with the chased animal on a stroke
};

// A child who aims at nothing finer: she holds the animal by its middle and heads for where the other one
// just was.
Chase DragOntoTheChased(const std::string& scene) {
    constexpr float kChildSpeed = 260;
    constexpr double kReactionTime = 0.5;
    constexpr double kPatience = 200;
    Session session({});
    OpenAt(scene);
    EXPECT_TRUE(session.WaitForScene(scene));
    while (DragService().isWait) session.Step();

    const CatchingLittleAnimal& chased =
        *GamesGeneral::instance.As<LevelGeneralCatching>()->script_LittleAnimal;
    Finger finger(session, 0);
    finger.Press(MainAnimal().object().Position());
    Chase chase;
    Vec2 aim = finger.Position();
    for (double nextLook = 0; !Level().IsLevelComplete() && session.Now() < kPatience;) {
        const Vec3 before = chased.object().Position();
        const bool wasJumping = chased.IsJumping();
        if (chased.IsOnPath() && session.Now() > nextLook) {
            aim = before;
            nextLook = session.Now() + kReactionTime;
        }
        finger.MoveTowards(aim, kChildSpeed);
        chase.catches += chased.IsJumping() && !wasJumping;
        if (!chased.IsOnPath()) continue;
        chase.chasing += session.FrameTime();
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
        if (ConfigMain::GetLevelStructBySceneName(scene)) scenes.push_back(scene);
    }
    return scenes;
}

TEST(Chase, DraggingOntoTheChasedBothPushesAndCatchesInBothLanguages) {
    for (const std::string& scene : CatchingScenes()) {
        SCOPED_TRACE(scene);
        const Chase chase = DragOntoTheChased(scene);
        EXPECT_GE(chase.catches, 3);
        EXPECT_GT(chase.pushed, 0.2f);
        EXPECT_GT(chase.chasing, 8);
        EXPECT_LT(chase.chasing, 40);
    }
}

}  // namespace

}  // namespace zimblora
