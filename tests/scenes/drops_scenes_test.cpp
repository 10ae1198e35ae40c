/*
 * Plays the scenes in which drops run down strokes and land: zebra, inchworm and queen bee.
 * DropFlows and NoDropFor build conditions that carry their own state from one call to the next,
 * and several tests share them. The broad checks hand such conditions to ExpectInPlay. Two tests
 * drive a Session by hand instead, because they have to change objects at an exact moment, between
 * a landing and the following steps.
 */
#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_eat.h"
#include "playtest/finger.h"
#include "scenes/drops/level104_queen_bee/level104.h"
#include "scenes/drops/level4_inchworm/level4.h"
#include "scenes/drops/level9_zebra/level9.h"
#include "support/sights.h"

namespace zimblora {
namespace {

// The lambda is mutable so that it can keep the last position, against which the next call
// measures the movement.
Sight DropFlows() {
    return Any<FallingWaterDrop>("a drop flows down its stroke", [last = Vec2()](auto& drop) mutable {
        const Vec2 here = drop.object().Position();
        // Returning before the exchange leaves the older position in place while a drop is above
        // the view.
        if (here.y > View().top()) return false;
        const Vec2 before = std::exchange(last, here);
        // Slower than any fall, and still on the stroke well below its point.
        const bool isMoving = here.y < before.y && Distance(here, before) < 0.8f * drop.speedDrop / 60;
        // The progress found for the drop's position is turned back into a point on the curve, and
        // the drop has to be within 10 of that point. With a speedDrop of 600, a step counts as
        // flowing only when it is shorter than 0.8 * 600 / 60 = 8.
        return isMoving && here.y < drop.pointFallPosGO->Y() - 100 &&
               Distance(here, drop.flowPath->GetPointAt(UsefulFeatures::GetBezierCurveProgressByPoint(
                                  *drop.flowPath, here, 0, 0.01f))) < 10;
    });
}

// From the first drop to the end of the game.
Sight NoDropFor(double seconds) {
    // A since of 0 means that the clock is not running, which is so until a first drop has been in
    // view. With 3 seconds and a drop last seen at 12 s, the condition comes true after 15 s.
    return {"the child waits with no drop in view", [seconds, since = 0.0](const Session& session) mutable {
                const bool isInView = Any<FallingWaterDrop>("", [](auto& drop) {
                                          return View().Contains(drop.object().Position());
                                      }).holds(session);
                if (isInView) since = session.Now();
                // Resetting after the drop check disarms the clock once the level is complete,
                // even if a drop is still in view.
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
                                                      // A drop may be touchable only while it shows
                                                      // water_2, so being touchable with another picture
                                                      // ends the test.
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
                       // The bites are compared only once the level is complete, since before that
                       // the points outnumber the sounds. The signed std::ssize matches the signed
                       // result of count_if.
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
    // The loop gives up after 40 s of session time, so a drop that never lands cannot hang the
    // test.
    const Sight landing = Heard("Effects/water");
    while (!landing.holds(session) && session.Now() < 40) session.Step();
    FallingDropController& drops = *engine().world.FindActive<FallingDropController>().front();
    FallingItems& drop = *drops.Items().front();

    // The order matters: the drop is sent off first and its point is switched afterwards, with no
    // step in between, so the change meets a drop already on its way.
    drops.StartFall();
    drop.pointFallPosGO->GetInTree<Pattern>()->SetPatternActive(0);
    // The sound of the first landing is still in the list and would satisfy the last check by
    // itself, so the list is emptied before the wait.
    session.clips.clear();
    session.Wait(5);
    EXPECT_TRUE(landing.holds(session));
}

TEST(QueenBeeScene, CombsAreEatenAndJarsGoIntoTheHiveInBothLanguages) {
    // Being eaten is read from the AnimalsEat component on the honey's object; the next test tells
    // combs from jars in the same way.
    const auto isEaten = [](Level104_HoneyItem& honey) {
        return honey.object().Get<AnimalsEat>() != nullptr;
    };
    // The scene is played on a 3:4 screen and on a much narrower 9:20 one, where the swinging hive
    // has less room at the sides.
    for (const Vec2 screen : {Vec2(768, 1024), Vec2(1080, 2400)}) {
        ExpectInPlay({
            .scene = "Letter_104",
            .seen = {Any<Level104_HoneyItem>("a comb is eaten", isEaten),
                     Any<Level104_HoneyItem>("a jar is inside the hive",
                                             [](auto& honey) {
                                                 // A greater Z lies further back, so a jar behind the
                                                 // hive's own depth is taken to be inside it.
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

// The match goes by the object that carries the honey's sprite, not by the honey component.
bool IsWatched(const Level104_HoneyItem& honey) {
    return std::ranges::any_of(DragService().List_objects(),
                               [&](auto& record) { return record->selfObj.Is(honey.selfSprite->object()); });
}

// Two pieces of honey lie on top of each other, under the bee: a press takes the first of them only.
TEST(QueenBeeScene, APressOnTheBeeAndTwoPiecesOfHoneyTapsTheFirstPieceOnly) {
    for (const bool isJar : {false, true}) {
        SCOPED_TRACE(isJar ? "a jar" : "a comb");
        Session session({});
        OpenAt("Letter_104");
        const Sight landing = Heard("Effects/water");
        while (!landing.holds(session) && session.Now() < 40) session.Step();
        Level104_HoneyDrop& drop = *engine().world.FindActive<Level104_HoneyDrop>().front();
        std::vector<Ref<Level104_HoneyItem>> pieces;
        for (int each = 0; each < 2; ++each) {
            // The pieces are made from the prefab of a drop that has landed and are given the main
            // animal by hand. They are kept as refs because a jar is expected to disappear later
            // on.
            Level104_HoneyItem& honey = drop.prefab_Level104_HoneyItem.Instantiate();
            honey.script_AnimalGeneral = MainAnimal();
            honey.object().SetPosition(drop.object().Position());
            pieces.emplace_back(honey);
        }
        // The deadline is fixed once, 3 s ahead, and the loop ends as soon as both pieces are
        // watched. Pressing earlier would prove nothing, as a piece without a record cannot be
        // picked below.
        for (const double end = session.Now() + 3;
             !std::ranges::all_of(pieces, [](auto& honey) { return IsWatched(*honey); });) {
            ASSERT_LT(session.Now(), end) << "the honey never lies still";
            session.Step();
        }
        const Vec2 spot = View().center();
        // The pieces are moved and given their kind only after both lie still, so both cases start
        // from the same landing.
        for (auto& honey : pieces) {
            honey->object().SetXY(spot);
            honey->isHoneyButtle = isJar;
        }
        MainAnimal().object().SetXY(spot);
        // The order of the service's list decides which piece counts as the first, not the order
        // in which the pieces were made.
        const auto first = std::ranges::find_if(DragService().List_objects(), [&](auto& record) {
            return record->selfObj.Is(pieces[0]->selfSprite->object()) ||
                   record->selfObj.Is(pieces[1]->selfSprite->object());
        });
        // With an index of 0 or 1, 1 - tapped is always the other piece.
        const int tapped = (*first)->selfObj.Is(pieces[0]->selfSprite->object()) ? 0 : 1;

        Finger finger(session, 0);
        finger.Press(spot);
        session.Wait(0.2f);
        EXPECT_FALSE(IsWatched(*pieces[tapped]));
        EXPECT_TRUE(IsWatched(*pieces[1 - tapped])) << "both were taken";
        // A comb must have the component after the press and a jar must not, hence the comparison
        // with !isJar.
        EXPECT_EQ(pieces[tapped]->object().Get<AnimalsEat>() != nullptr, !isJar);
        EXPECT_EQ(pieces[1 - tapped]->object().Get<AnimalsEat>(), nullptr);
        finger.Lift();
        // The jar gets 3 s to reach the hive, after which its ref has to be empty.
        session.Wait(3);
        if (isJar) {
            EXPECT_FALSE(pieces[tapped]) << "the jar did not go into the hive";
        }
    }
}

}  // namespace

}  // namespace zimblora
