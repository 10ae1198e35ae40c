/*
 * Plays the jellyfish, turtle, alien and lemur scenes and checks what shows up in them. Some tests
 * hand ExpectInPlay a scene name with predicates in `seen` and `never`; the others own a Session,
 * bring the scene up with Open, move time on with Step or Wait and then measure positions and
 * angles. The predicates look at live components, and those that need a history keep it in their
 * own mutable captures from one call to the next. Open reads the engine's active scene, so a
 * Session is made first and stepped until the scene is there.
 */
#include <map>

#include "framework/util/useful_features.h"
#include "mechanics/motion/fall_down_object.h"
#include "playtest/finger.h"
#include "scenes/hidden/level103_alien/level103.h"
#include "scenes/hidden/level108_lemur/level108.h"
#include "scenes/hidden/level14_jellyfish/jellyfish.h"
#include "scenes/hidden/level14_jellyfish/level14.h"
#include "scenes/hidden/level25_turtle/level25.h"
#include "scenes/hidden/level25_turtle/rake.h"
#include "support/sights.h"

namespace zimblora {
namespace {

constexpr Vec2 kNarrowPhone{1080, 2400};

// Matches by substring, so a fragment such as "Effects/bell" counts every path that contains it. A
// path is counted once however often the fragment occurs in it.
int TimesHeard(const Session& session, std::string_view clip) {
    return static_cast<int>(
        std::ranges::count_if(session.clips, [&](auto& path) { return path.find(clip) != path.npos; }));
}

// Judges the object's position point alone: a thing whose point has crossed the edge is out of
// view even if part of its picture still shows.
bool IsOutOfView(const Behaviour& thing) { return !View().Contains(thing.object().Position()); }

// The name must be one that becomes active, because nothing else ends the loop.
void Open(Session& session, const std::string& scene) {
    OpenAt(scene);
    while (engine().scenes.ActiveName() != scene) session.Step();
    // One more step gives the newly active scene a frame of its own before the caller looks for
    // objects in it.
    session.Step();
}

TEST(JellyfishScene, PearlsAreCountedAndTheOthersLeaveInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_14M",
        .seen = {Any<Level14_TextCounter>("three pearls are counted",
                                          [](auto& counter) { return counter.Count() == 3; }),
                 Any<Level14_Pearl>("a pearl reaches the counter",
                                    [](auto& pearl) {
                                        // The pearl has to come within 30 units of the counter's
                                        // own pearl, wherever the layout has put that.
                                        return Distance(
                                                   pearl.object().Position(),
                                                   Level<Level14_General>()
                                                       .script_Level14_TextCounter->pearlGO->Position()) < 30;
                                    }),
                 Any<Level14_Fish>("a fish darts off", IsOutOfView),
                 Any<Level14_Crab>("the crab walks off", IsOutOfView),
                 {"all six tentacles swing",
                  [reach = std::map<const Level14_JellyfishTentacles*, std::pair<float, float>>()](
                      const Session&) mutable {
                      // Each tentacle's least and greatest angle since the first call stay in
                      // `reach`. The ranges never narrow, so the six need not swing at the same
                      // moment: each must have covered more than 4 degrees by now.
                      int swinging = 0;
                      for (const auto* tentacle : engine().world.FindActive<Level14_JellyfishTentacles>()) {
                          // Brings the angle into -180 to 180. A swing from 358 to 3 then reads as
                          // -2 to 3, a range of 5 and not 355.
                          const float angle = std::remainder(tentacle->object().LocalAngle(), 360);
                          // try_emplace inserts only on the first meeting and later returns the
                          // stored pair. The binding is a copy, so `least` and `most` remain the
                          // old values after the map is updated, and the range below has to take
                          // in `angle` again.
                          auto [least, most] = reach.try_emplace(tentacle, angle, angle).first->second;
                          reach[tentacle] = {std::min(least, angle), std::max(most, angle)};
                          if (std::max(most, angle) - std::min(least, angle) > 4) ++swinging;
                      }
                      return swinging == 6;
                  }},
                 Any<Level14_JellyfishTentacles>("a tentacle swings wide",
                                                 [](auto& tentacle) {
                                                     // An angle of 350 reads as -10 here, so a swing to
                                                     // either side counts.
                                                     return std::abs(std::remainder(
                                                                tentacle.object().LocalAngle(), 360)) > 8;
                                                 })},
        .never = {{"more pearls are counted than were tapped",
                   [](const Session& session) {
                       // The bell sound stands in for the taps: two pearls counted after one bell
                       // is a failure, while two after two is not.
                       return TextCounterController::instance->Count() > TimesHeard(session, "Effects/bell");
                   }},
                  Any<Level14_JellyfishTentacles>("a tentacle is flung round",
                                                  [](auto& tentacle) {
                                                      // Together with the sight above, this keeps the
                                                      // widest swing between 8 and 12 degrees.
                                                      return std::abs(std::remainder(
                                                                 tentacle.object().LocalAngle(), 360)) > 12;
                                                  })},
    });
}

TEST(JellyfishScene, TentaclesCalmDownAfterADrag) {
    Session session({});
    Open(session, "Letter_14M");
    // Calls the animal's Move directly before each of 60 steps, so no finger or drag is needed to
    // stir the tentacles.
    for (int frame = 0; frame < 60; ++frame, session.Step()) MainAnimal().Move();
    session.Wait(8);
    // Without this the loop below would pass with no tentacles at all.
    ASSERT_EQ(engine().world.FindActive<Level14_JellyfishTentacles>().size(), 6u);
    for (const auto* tentacle : engine().world.FindActive<Level14_JellyfishTentacles>()) {
        const float before = tentacle->object().LocalAngle();
        session.Wait(0.5f);
        // The remainder is taken of the difference, so passing through zero does no harm: from
        // 359.8 to 0.2 is -359.6, which becomes 0.4. Each tentacle is measured over a half second
        // of its own.
        EXPECT_LT(std::abs(std::remainder(tentacle->object().LocalAngle() - before, 360)), 1);
    }
}

// The ball must be out of view and still playing "Loop" in the same check. The wheel counts as
// spinning at any angle but exactly 0, which relies on it resting at 0.
TEST(TurtleScene, EveryFindDoesItsTrickInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_25Ch",
        .seen = {{"a row of three furrows",
                  [](const Session&) { return engine().world.FindActive<Level25_RakeStrip>().size() == 3; }},
                 Any<Level25_Ball>(
                     "the ball bounces away",
                     [](auto& ball) { return IsOutOfView(ball) && ball.selfAnim->IsPlaying("Loop"); }),
                 Any<Level25_Crab>("a crab walks off", IsOutOfView),
                 Any<Level25_Slipper>("a slipper walks",
                                      [](auto& slipper) { return slipper.selfAnim->IsPlaying("Play"); }),
                 Any<Level25_Whell>("the wheel spins",
                                    [](auto& wheel) { return wheel.object().Angle() != 0; }),
                 Heard("Effects/eat_"),
                 Any<Level25_Sea>("the surf runs up the sand",
                                  [start = std::optional<Vec2>()](Level25_Sea& sea) mutable {
                                      // The first call only records where the surf lies, so its
                                      // distance is 0 and cannot match. Later calls measure from
                                      // that point.
                                      if (!start) start = Vec2(sea.object().Position());
                                      return Distance(*start, Vec2(sea.object().Position())) > 10;
                                  })},
    });
}

TEST(AlienScene, ASaucerCarriesAMicrobeAwayInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_103",
        .seen = {Any<Level103_Asteroid>("a microbe peeks out",
                                        [](auto& asteroid) { return bool(asteroid.helpObject); }),
                 Any<Level103_Asteroid>("a knocked asteroid flies back out of the top",
                                        [](Level103_Asteroid& asteroid) {
                                            // Y grows upwards. Both conditions are needed, as an
                                            // asteroid above the top without a FallDownObject has
                                            // not been knocked there.
                                            return asteroid.object().Get<FallDownObject>() &&
                                                   asteroid.object().Y() > View().top();
                                        }),
                 Any<Level103_Microbe>("a microbe leaves on a saucer",
                                       [](Level103_Microbe& microbe) {
                                           // The microbe has to be a child of a saucer when it is
                                           // out of view; one that got there in another way does
                                           // not count.
                                           return IsOutOfView(microbe) &&
                                                  microbe.object().Parent()->Get<Level103_Ufo>();
                                       }),
                 Any<Level103_Rocket>("the rocket", std::not_fn(IsOutOfView))},
        .never = {Any<Level103_Ufo>("a saucer carries two",
                                    [](auto& saucer) { return saucer.object().Children().size() > 1; })},
    });
}

// From the middle of a long side of this view, no other side is 1000 away: the rocket then takes the longest
// course that it has drawn, which is still a long one.
TEST(AlienScene, TheRocketAlwaysFindsALongCourseAndFliesNoseFirst) {
    Session session({.screen = kNarrowPhone});
    Open(session, "Letter_103");
    SceneObject& rocket = engine().world.FindActive<Level103_Rocket>().front()->object();
    // Ends the course under way, so that the message starts a new one from where the rocket is
    // now.
    tween::Stop(rocket);
    rocket.Send({"RocketStart"});
    for (int course = 0; course < 30; ++course) {
        const Vec2 start = rocket.Position();
        session.Wait(6);
        // The rocket must have moved within the six seconds: a zero step has no direction, and the
        // comparison below would fail.
        const Vec2 way = glm::normalize(Vec2(rocket.Position()) - start);
        // At angle 0 the nose points straight up, hence the 90. A dot product within 0.001 of 1
        // allows about 2.5 degrees between nose and course.
        EXPECT_NEAR(glm::dot(way, UnitVector(rocket.Angle() + 90)), 1, 0.001f);
        // It has arrived when it turns for the next course.
        const float heading = rocket.Angle();
        // Stays one step behind the rocket, so when the angle changes `end` still holds the last
        // point of the old course. The limit of 1200 frames stops the loop if the rocket never
        // turns.
        Vec2 end = rocket.Position();
        for (int frame = 0; rocket.Angle() == heading && frame < 60 * 20; ++frame, session.Step())
            end = rocket.Position();
        EXPECT_GT(Distance(start, end), 700);
    }
}

TEST(AlienScene, TheRocketPointsAlongStraightAndSlantingCourses) {
    Session session({});
    Open(session, "Letter_103");
    auto& rocket = *engine().world.FindActive<Level103_Rocket>().front();
    const struct {
        Vec2 from, to;
    } courses[] = {
        {{0, -700}, {0, 700}}, {{0, 700}, {0, -700}},      {{-500, 0}, {500, 0}},
        {{500, 0}, {-500, 0}}, {{-400, -700}, {300, 600}}, {{400, 700}, {-300, -600}},
    };
    for (const auto& course : courses) {
        // The flight from the previous round must not go on moving the rocket during this one.
        tween::Stop(rocket.object());
        rocket.Fly({course.from, rocket.object().Z()}, {course.to, rocket.object().Z()});
        session.Wait(6);
        const Vec2 way = glm::normalize(course.to - course.from);
        EXPECT_NEAR(glm::dot(UnitVector(rocket.object().Angle() + 90), way), 1, 0.001f);
        // The nose alone would not show that the rocket moves the right way, so the path covered
        // since `from` is compared as well.
        EXPECT_NEAR(glm::dot(glm::normalize(Vec2(rocket.object().Position()) - course.from), way), 1, 0.001f);
    }
}

TEST(AlienScene, AnAnimalDroppedBehindTheMenuButtonCanBePickedUpAgain) {
    Session session({});
    Open(session, "Letter_103");
    while (DragService().isWait || engine().world.FindActive<TutorialObject>().empty()) session.Step();
    Finger finger(session, 0);
    finger.Press(MainAnimal().object().Position());
    // One unit inside the top left corner of the view.
    finger.MoveTo({View().left() + 1, View().top() - 1});
    finger.Lift();
    session.Step();
    // The finger let go at the very top, so the animal must have come down until its middle is no
    // more than 5 units above the button's lower edge. The next check shows that it stayed at the
    // left side.
    EXPECT_LT(MainAnimal().selfAnim->Bounds().center().y,
              Level().BtnMainMenu()->ButtonMesh().Bounds().bottom() + 5);
    EXPECT_LT(MainAnimal().object().X(), View().left() + 50);
}

TEST(LemurScene, TheBoxFillsAndTheCannonFiresInBothLanguages) {
    // Told by the parent alone: an item is loose while it hangs directly under the letter picture,
    // and stowed under anything else.
    const auto isStowed = [](Level108_Item& item) { return item.object().Parent() != &LetterPicture(); };
    ExpectInPlay({
        .scene = "Letter_108",
        .seen = {Any<Level108_BoxController>("the box rests at the left edge",
                                             [](auto& box) {
                                                 return std::abs(
                                                            box.script_objectSizeGetter->ObjectRect().left() -
                                                            View().left()) < 0.01f;
                                             }),
                 Any<Level108_Item>("treasure lies in a slot",
                                    [&](auto& item) {
                                        // A local position near zero means that the item lies on
                                        // its parent's own point and is not still on its way
                                        // there.
                                        return isStowed(item) &&
                                               Distance(item.object().LocalPosition(), {}) < 1;
                                    }),
                 Any<Level108_Bullet>("a bullet leaves by the top",
                                      [](auto& bullet) { return bullet.object().Y() > View().top(); })},
        .never = {Any<Level108_Item>(
            "the cannon is stowed",
            [&](auto& item) { return isStowed(item) && item.ItemID() == Level108_Item::kCannon; })},
        .screen = kNarrowPhone,
    });
}

TEST(LemurScene, AFullBoxTakesNothingMore) {
    Session session({});
    Open(session, "Letter_108");
    Level108_BoxController& box = *Level<Level108_General>().script_Level14_BoxController;
    SceneObject& item = NewObject("Item");
    // The same object is added each time, so this fills places and not kinds of item. The number
    // of places is read once, before the first AddItem, and the call after the last place must be
    // refused.
    for (auto slots = box.List_ItemPos().size(); slots > 0; --slots) EXPECT_TRUE(box.AddItem(item));
    EXPECT_FALSE(box.AddItem(item));
}

}  // namespace

}  // namespace zimblora
