/*
 * Plays scenes in which a little thief goes for food that has landed on a letter, and checks
 * thefts, painting and refused food. ThiefGame owns the Session: Open runs until the first food
 * has landed, Within steps until a condition holds or time runs out, and Fetch has the animal take
 * the food. Landed and Painted read the engine's current scene, so they follow a successful Open.
 * Objects that may disappear between steps are held by Ref, which then turns empty.
 */
#include "framework/config/config_main.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_eat.h"
#include "mechanics/patterns/letter_cover.h"
#include "playtest/finger.h"
#include "scenes/thief/level11_rabbit/level11.h"
#include "scenes/thief/level16_monkey/giraffe.h"
#include "scenes/thief/level16_monkey/level16.h"
#include "scenes/thief/level26_chinchilla/level26.h"
#include "support/sights.h"

namespace zimblora {
namespace {

// Width and height, from a squat 3:4 to a narrow 9:20, since the giraffe has to stay hidden beyond
// the sides of each.
const Vec2 kScreens[] = {{768, 1024}, {1080, 1920}, {1080, 2400}};
const char* const kThiefScenes[] = {"Letter_5D", "Letter_11Ii", "Letter_16O", "Letter_26Sh"};

// Reaches 1 when the scene has been won, and stays unchanged by thefts.
float Painted() { return LetterPicture().GetInTree<LetterCover>()->Painted(); }

// Returns the first active T that fits, in the order FindActive gives them, or null. The default
// accepts any T.
template <class T>
T* First(std::function<bool(T&)> fits = [](T&) { return true; }) {
    for (T* each : engine().world.FindActive<T>()) {
        if (fits(*each)) return each;
    }
    return nullptr;
}

// Food counts as landed while it can be touched. Null therefore covers food that is still falling,
// has been stolen or has been taken by the animal.
ThiefItem* Landed() {
    return First<ThiefItem>([](auto& food) { return food.IsTouchable(); });
}

// A thief scene in the test's own hands.
class ThiefGame {
public:
    explicit ThiefGame(const SessionOptions& options) : session(options) {}

    // False in a language that does not play the scene. The first food has landed by the end.
    bool Open(const std::string& scene) {
        if (!ConfigMain::GetLevelStructBySceneName(scene)) return false;
        OpenAt(scene);
        EXPECT_TRUE(Within(40, Landed));
        return true;
    }

    // Asks `holds` before every step, so a condition that is already true costs no time, and a
    // condition may also do work each frame, such as moving the animal.
    bool Within(double seconds, const std::function<bool()>& holds) {
        // The condition is asked before the deadline, so one that comes true on the very step that
        // passes `end` still succeeds.
        for (const double end = session.Now() + seconds; !holds(); session.Step()) {
            if (session.Now() > end) return false;
        }
        return true;
    }

    // The animal touches the food, and is back at its start before the next one lands.
    void Fetch(ThiefItem& food) {
        SceneObject& animal = MainAnimal().object();
        const Vec2 start = animal.Position();
        animal.SetXY(food.object().Position());
        // The touch is noticed only as the session steps, so the animal stays on the food until it
        // stops being touchable.
        EXPECT_TRUE(Within(1, [&] { return !food.IsTouchable(); }));
        animal.SetXY(start);
    }

    Session session;
};

TEST(ThiefScenes, AreWonAfterTheftsAtEveryPointWhichPaintNothingInBothLanguages) {
    for (const char* scene : kThiefScenes) {
        SCOPED_TRACE(scene);
        ThiefGame game({});
        if (!game.Open(scene)) continue;
        // The first food is stolen four times, each later one once. The loop ends when nothing has
        // landed, which after the wait at its foot means that the level is complete.
        for (int thefts = 4; Landed(); thefts = 1) {
            const Ref<ThiefItem> food = Landed();
            const float painted = Painted();
            for (int theft = 0; theft < thefts; ++theft) {
                ASSERT_TRUE(game.Within(8, [] { return !Landed(); })) << "the thief dawdles";
                ASSERT_TRUE(game.Within(9, Landed)) << "the food is slow to come back";
                // The stolen food itself has to come back; a different one would mean that the
                // theft had moved the game on.
                ASSERT_EQ(Landed(), food.get());
            }
            // Exact equality is meant: a theft must not change the amount by even a little.
            EXPECT_EQ(Painted(), painted);
            game.Fetch(*food);
            // After the last food no other lands, so completion has to end the wait too.
            ASSERT_TRUE(game.Within(7, [] { return Landed() || Level().IsLevelComplete(); }));
        }
        game.session.Wait(1);
        EXPECT_EQ(Painted(), 1);
    }
}

// Eaten food is done, and leaves as its next fall begins. That fall starts in the animal's mouth, so with the
// mouth on the food's point it would be over within the frame.
TEST(ThiefScenes, FoodEatenOnItsPointNeverLandsAgainForAThiefToWaitAtInBothLanguages) {
    constexpr float kLongestThiefVisit = 15;  // seconds from setting off to leaving
    for (const char* scene : kThiefScenes) {
        SCOPED_TRACE(scene);
        ThiefGame game({});
        if (!game.Open(scene)) continue;
        const Ref<ThiefItem> eaten = Landed();
        const Vec2 point = eaten->pointFallPosGO->Position();
        game.Fetch(*eaten);
        SceneObject& animal = MainAnimal().object();
        ASSERT_TRUE(game.Within(5, [&] {
            // Shifts the animal by the gap between mouth and point, again on every step. With the
            // animal at (0, 0), its mouth at (10, 40) and the point at (100, 200), it goes to (90,
            // 160) and the mouth lies on the point.
            animal.SetXY(Vec2(animal.Position()) + point - Vec2(MainAnimal().pointMouth->Position()));
            return !eaten;
        }));

        // Gathered as soon as the food is gone. A thief that appears later for the next food is
        // not in the list and may still be about at the end.
        std::vector<Ref<ThiefLittleAnimal>> thieves;
        for (ThiefLittleAnimal* thief : engine().world.FindActive<ThiefLittleAnimal>())
            thieves.emplace_back(thief);
        game.session.Wait(kLongestThiefVisit);
        EXPECT_TRUE(std::ranges::none_of(thieves, [](const auto& thief) { return bool(thief); }))
            << "a thief waits for food that is gone";
    }
}

TEST(ThiefScenes, SweepingAheadAlongTheLetterPaintsNothing) {
    ThiefGame game({});
    ASSERT_TRUE(game.Open("Letter_5D"));
    const Ref<ThiefItem> first = Landed();
    game.Fetch(*first);
    game.session.Wait(1.2f);
    const float painted = Painted();
    // Something must be painted already, or an unchanged amount at the end would prove little.
    ASSERT_GT(painted, 0);

    // The next food is held back, so there is only the letter to touch.
    First<ThiefItemController>()->CancelInvoke("StartFall");
    Finger finger(game.session, 0);
    finger.Press(MainAnimal().object().Position());
    // Follows nextItem from the eaten food to the end of the chain, so the finger visits the
    // points in the order in which food would land on them.
    for (Ref<FallingItems> food = first; food; food = food->nextItem) {
        finger.MoveTo(food->pointFallPosGO->Position(), 150);
        // Shows that the animal really followed the finger to the point; if it had lagged behind,
        // nothing being painted would mean nothing.
        ASSERT_LT(Distance(MainAnimal().object().Position(), food->pointFallPosGO->Position()), 10);
    }
    EXPECT_EQ(Painted(), painted);
}

TEST(RabbitScene, SeedsGrowIntoVegetablesAndAStolenOneFallsAgainAsASeedInBothLanguages) {
    // The picture tells the stage: any image other than "seed" is taken for a grown vegetable.
    const auto isSeed = [](Level11_Seed& food) { return food.selfSprite->Image() == "seed"; };
    ExpectInPlay({
        .scene = "Letter_11Ii",
        .seen = {Any<Level11_WormController>("the worm wins", [](auto& worm) { return bool(worm.Item()); }),
                 Heard("late_he")},
        .never = {Any<Level11_Seed>("a seed can be eaten",
                                    [&](auto& food) { return isSeed(food) && food.IsTouchable(); }),
                  Any<Level11_Seed>("the worm sets off before the seed has grown",
                                    [&](auto& food) {
                                        // The reference may be empty, which is fine. A worm that
                                        // already holds its item is let through, so a stolen
                                        // vegetable that has turned back into a seed is no
                                        // failure.
                                        const auto& worm = food.script_LittleAnimal;
                                        return isSeed(food) && worm && !worm->Item();
                                    }),
                  Any<Level11_Seed>(
                      "a vegetable falls",
                      [&](auto& food) { return !isSeed(food) && food.object().Y() > View().top(); }),
                  Heard("late_she")},
    });
}

TEST(ChinchillaScene, ARefusedCactusFallsAtFullSizeAndNeverComesBackInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_26Sh",
        .seen = {Any<Level26_Seed>("a refused cactus falls",
                                   [](auto& food) {
                                       // A refused cactus is known by having no parent, and its
                                       // scale shows that it was not shrunk on the way.
                                       return food.isCactus && !food.object().Parent() &&
                                              food.object().Scale().y > 0.99f;
                                   }),
                 Heard("not_eat_cactus")},
        .never = {Any<Level26_Seed>("a seed is refused",
                                    [](auto& food) { return !food.isCactus && !food.object().Parent(); }),
                  Any<Level26_Seed>("a refused cactus lands again",
                                    [refused = std::vector<Ref<Level26_Seed>>()](auto& food) mutable {
                                        // Looked up before the cactus is added below, so the frame
                                        // in which it is refused does not count against it. Only a
                                        // cactus known from an earlier call can match.
                                        const bool isRefused = std::ranges::any_of(
                                            refused, [&](auto& each) { return each.get() == &food; });
                                        // The last condition keeps a single entry for each refused
                                        // cactus.
                                        if (food.isCactus && !food.object().Parent() && !isRefused)
                                            refused.emplace_back(food);
                                        return isRefused && food.IsTouchable();
                                    })},
    });
}

TEST(MonkeyScene, TheGiraffesMouthMeetsTheFoodAtEveryPointInBothLanguages) {
    for (const Vec2 screen : kScreens) {
        ThiefGame game({.screen = screen});
        ASSERT_TRUE(game.Open("Letter_16O"));
        while (ThiefItem* food = Landed()) {
            // Noted while the food lies still, because the giraffe will carry it off before the
            // mouth is compared with it.
            const Rect place = food->selfSprite->Bounds();
            SCOPED_TRACE(testing::Message()
                         << screen.y << " at " << place.center().x << ", " << place.center().y);
            const Ref<ThiefLittleAnimal> giraffe = food->script_LittleAnimal;
            // The absolute value covers a giraffe from either side, with the view centred on x =
            // 0.
            EXPECT_GT(std::abs(giraffe->pointMouth->X()), View().right() + 100) << "it pops up in view";
            const double landed = game.session.Now();
            ASSERT_TRUE(game.Within(5, [&] {
                const Rect neck = giraffe->selfAnim->Bounds();
                // Takes the end farther out on either side: a neck from -900 to 200 gives 900. It
                // is checked on every step until the food is taken, not only at the start.
                EXPECT_GT(std::max(-neck.left(), neck.right()), View().right() + 130)
                    << "its neck ends in view";
                return bool(giraffe->Item());
            }));
            EXPECT_GT(game.session.Now() - landed, 3.9) << "a small child has no chance";
            // The mouth should meet the middle of the food's upper edge.
            EXPECT_LT(Distance(giraffe->pointMouth->Position(), Vec2(place.center().x, place.top())), 10);
            ASSERT_TRUE(game.Within(9, Landed));
            game.Fetch(*food);
            ASSERT_TRUE(game.Within(7, [] { return Landed() || Level().IsLevelComplete(); }));
        }
    }
}

TEST(MonkeyScene, ABootThatTheMonkeyReachesIsThrownOutOfSightUneatenInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_16O",
        .seen = {Any<Level16_Food>(
                     "a boot falls out of sight",
                     [](auto& food) { return !food.isEating && food.object().Y() < View().bottom(); }),
                 Heard("not_eat_trash")},
        .never = {Any<Level16_Food>("a boot is fed to the monkey",
                                    [](auto& food) {
                                        // AnimalsEat on a boot is allowed while the giraffe holds
                                        // its item. Without a giraffe, or with one holding
                                        // nothing, the eating must be the monkey's. The word
                                        // `template` is required because the type of `food` is
                                        // deduced.
                                        const auto& giraffe = food.script_LittleAnimal;
                                        return !food.isEating && food.object().template Get<AnimalsEat>() &&
                                               !(giraffe && giraffe->Item());
                                    })},
    });
}

TEST(MonkeyScene, EachFallOfBadFoodReportsOnceAndBringsTheNextEvenWithTheGiraffeGone) {
    ThiefGame game({});
    ASSERT_TRUE(game.Open("Letter_16O"));
    auto& boot = dynamic_cast<Level16_Food&>(*Landed());
    // Turns whatever landed first into bad food, so the test does not depend on the order of the
    // items.
    boot.isEating = false;
    const Ref<FallingItems> next = boot.nextItem;

    int reports = 0;
    // The handler is copied before it is replaced. The new one counts each report but passes on
    // only the second, so the game does not bring the next food while the boot is being dropped
    // again.
    const auto toController = boot.OnItemFallDownComplete;
    boot.OnItemFallDownComplete = {&boot, [&](FallingItems& item) {
                                       if (++reports == 2) toController(item);
                                   }};
    for (const int fall : {1, 2}) {
        // Puts the boot back on its point by hand, ready to be touched, so that both rounds start
        // alike.
        boot.object().SetPosition(boot.pointFallPosGO->Position());
        boot.SetTouchable(true);
        game.Fetch(boot);
        EXPECT_EQ(MainAnimal().SelfFaceStatus(), FACE_STATUS::sad);
        // The giraffe goes while the boot is still on its way, and the fall has to finish without
        // it. In the second round it may be gone already.
        if (boot.script_LittleAnimal) boot.script_LittleAnimal->object().Destroy();
        game.session.Wait(1.45f);
        // One report after the first fall and two after the second: a missing or doubled report
        // shows at once.
        EXPECT_EQ(reports, fall);
    }
    ASSERT_TRUE(game.Within(5, Landed));
    // The single report passed on must bring exactly the food that followed the boot.
    EXPECT_EQ(Landed(), next.get());
    EXPECT_GT(Painted(), 0);
    EXPECT_EQ(game.session.problems, std::vector<std::string>());
}

}  // namespace

}  // namespace zimblora
