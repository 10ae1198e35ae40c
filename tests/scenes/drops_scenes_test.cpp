#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_eat.h"
#include "scenes/drops/level104_queen_bee/level104.h"
#include "scenes/drops/level4_inchworm/level4.h"
#include "scenes/drops/level9_zebra/level9.h"
#include "support/sights.h"

namespace zimblora {
namespace {

Sight DropFlows() {
    return Any<FallingWaterDrop>("a drop flows down its stroke", [last = Vec2()](auto& drop) mutable {
        const Vec2 here = drop.object().Position();
        if (here.y > View().top()) return false;
        const Vec2 before = std::exchange(last, here);
        // Slower than any fall, and still on the stroke well below its point.
        const bool isMoving = here.y < before.y && Distance(here, before) < 0.8f * drop.speedDrop / 60;
        return isMoving && here.y < drop.pointFallPosGO->Y() - 100 &&
               Distance(here, drop.flowPath->GetPointAt(UsefulFeatures::GetBezierCurveProgressByPoint(
                                  *drop.flowPath, here, 0, 0.01f))) < 10;
    });
}

// From the first drop to the end of the game.
Sight NoDropFor(double seconds) {
    return {"the child waits with no drop in view", [seconds, since = 0.0](const Session& session) mutable {
                const bool isInView = Any<FallingWaterDrop>("", [](auto& drop) {
                                          return View().Contains(drop.object().Position());
                                      }).holds(session);
                if (isInView) since = session.Now();
                if (Level().IsLevelComplete()) since = 0;
                return since > 0 && session.Now() > since + seconds;
            }};
}

TEST(ZebraScene, DropsFlowDownTheStrokesAndBurstOnlyWhereTheyLieInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_9Z",
        .seen = {DropFlows(), Any<Level9_DropBang>("a splash"), Heard("catch_water")},
        .never = {NoDropFor(3), Any<Level9_Water>("a drop in the air is touchable",
                                                  [](auto& drop) {
                                                      return drop.IsTouchable() &&
                                                             drop.selfSprite->Image() != "water_2";
                                                  })},
    });
}

TEST(InchwormScene, DropsFlowAndEachPointIsOneBiteInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_4G",
        .seen = {DropFlows()},
        .never = {NoDropFor(3),
                  {"the bites differ from the points",
                   [](const Session& session) {
                       return Level().IsLevelComplete() &&
                              std::ranges::count_if(session.clips, [](auto& clip) {
                                  return clip.starts_with("Sounds/Effects/eat_");
                              }) != std::ssize(engine().world.FindActive<Level4_EatPoint>());
                   }}},
    });
}

TEST(DropsScenes, APointPaintedJustAsItsDropIsSentOffStillBringsTheNextDrop) {
    Session session({});
    OpenAt("Letter_9Z");
    const Sight landing = Heard("Effects/water");
    while (!landing.holds(session) && session.Now() < 40) session.Step();
    FallingDropController& drops = *engine().world.FindActive<FallingDropController>().front();
    FallingItems& drop = *drops.Items().front();

    drops.StartFall();
    drop.pointFallPosGO->GetInTree<Pattern>()->SetPatternActive(0);
    session.clips.clear();
    session.Wait(5);
    EXPECT_TRUE(landing.holds(session));
}

TEST(QueenBeeScene, CombsAreEatenAndJarsGoIntoTheHiveInBothLanguages) {
    const auto isEaten = [](Level104_HoneyItem& honey) {
        return honey.object().Get<AnimalsEat>() != nullptr;
    };
    for (const Vec2 screen : {Vec2(768, 1024), Vec2(1080, 2400)}) {
        ExpectInPlay({
            .scene = "Letter_104",
            .seen = {Any<Level104_HoneyItem>("a comb is eaten", isEaten),
                     Any<Level104_HoneyItem>("a jar is inside the hive",
                                             [](auto& honey) {
                                                 return honey.object().Z() >
                                                        Level104_BeeHouse::instance->object().Z();
                                             }),
                     Sways<Level104_BeeHouse>(), Heard("Effects/bee")},
            .never = {NoDropFor(3),
                      Any<Level104_HoneyItem>(
                          "a jar is eaten",
                          [&](auto& honey) { return honey.isHoneyButtle && isEaten(honey); }),
                      Any<Level104_HoneyDrop>("honey in the air is touchable",
                                              [](auto& drop) {
                                                  return drop.IsTouchable() &&
                                                         drop.selfSprite->Image() != "honey_2";
                                              }),
                      Any<Level104_BeeHouse>(
                          "the hive swings out of view",
                          [](auto& hive) { return hive.pointDoor->X() + 60 > View().right(); })},
            .screen = screen,
        });
    }
}

}  // namespace

}  // namespace zimblora
