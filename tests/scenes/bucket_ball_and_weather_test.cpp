/*
 * Watches five catching scenes as they are played and checks how their animals, balls, stars and
 * weather behave. All tests but one hand ExpectInPlay a scene name, sights that have to turn up
 * and sights that must not. Many of these sights carry state from one call to the next, in mutable
 * captures or in locals captured by reference, so they depend on being asked again and again as
 * play goes on. Where a level may be played anew, they compare the object they watched with the
 * one now there and start afresh if it differs. The remaining test opens its scene itself and
 * compares the directions of the letter's strokes with a fixed list for the language.
 */
#include "framework/config/config_main.h"
#include "framework/hud/text_counter_controller.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_eat.h"
#include "mechanics/letters/animals_name_generator.h"
#include "mechanics/motion/fall_down_object.h"
#include "scenes/catching/level18_xrayfish/level18.h"
#include "scenes/catching/level19_elephant/level19.h"
#include "scenes/catching/level19_elephant/water_item.h"
#include "scenes/catching/level20_tiger/level20.h"
#include "scenes/catching/level6_raccoon/level6.h"
#include "scenes/catching/level8_giraffe/level8.h"
#include "support/sights.h"

namespace zimblora {
namespace {

// Turned by 270 degrees, the bucket's own rightward run points down the screen, so the angle and
// the direction have to be tested together. The angle is compared exactly: -90 would look the same
// and would not match.
bool IsRunningDown(Level6_BucketController& bucket) {
    return bucket.object().LocalAngle() == 270 &&
           bucket.curDirection == AnimalsAnimationGeneral::DIRECTION::right;
}

TEST(RaccoonScene, TheBucketRunsDownUprightsFromAboveAndTrashIsNeverEatenInBothLanguages) {
    using Bucket = Level6_BucketController;
    // The bucket is watched at both ends of its run. The sights for the items pair IsEating() with
    // the component that food or trash should end up with.
    ExpectInPlay({
        .scene = "Letter_6E",
        .seen = {Any<Bucket>("it comes in over the top edge",
                             [](auto& bucket) {
                                 // It must already be running down within 10 units of the top
                                 // edge, above or below it, so a bucket that first shows up in the
                                 // middle of the view does not match.
                                 return IsRunningDown(bucket) &&
                                        std::abs(bucket.object().Y() - View().top()) < 10;
                             }),
                 Any<Bucket>("it leaves below",
                             [](auto& bucket) {
                                 // Y grows upwards, so a bucket below the view has a Y less than
                                 // bottom().
                                 return IsRunningDown(bucket) && bucket.object().Y() < View().bottom();
                             }),
                 Any<Level6_Item>(
                     "food is eaten",
                     [](Level6_Item& item) { return item.IsEating() && item.object().Get<AnimalsEat>(); }),
                 Any<Level6_Item>("trash falls, to the raccoon's sorrow",
                                  [](Level6_Item& item) {
                                      // The face is read in the same call that finds the item
                                      // falling. A sad face before the fall or after it does not
                                      // satisfy this sight.
                                      return item.object().Get<FallDownObject>() &&
                                             MainAnimal().SelfFaceStatus() == FACE_STATUS::sad;
                                  })},
        .never = {Any<Level6_Item>(
                      "trash is eaten",
                      [](Level6_Item& item) { return !item.IsEating() && item.object().Get<AnimalsEat>(); }),
                  // Set as it comes to a stroke, upright or on its side, and kept round every turn of it.
                  Any<Bucket>("it turns along a stroke, or runs one askew",
                              [kept = std::optional<float>()](Bucket& bucket) mutable {
                                  // Off the path the kept angle is dropped and the comma
                                  // expression yields false, so the next stroke is measured
                                  // against the angle the bucket has when it gets there.
                                  if (!bucket.IsOnPath()) return kept.reset(), false;
                                  const float angle = bucket.object().LocalAngle();
                                  if (!kept) kept = angle;
                                  // Two things are reported: an angle other than the first one on
                                  // this stroke, and an angle that is neither 0 nor a proper run
                                  // down. A stroke begun at 0 and continued at 270 breaks the
                                  // first rule. A stroke held at 270 with the direction to the
                                  // left breaks the second.
                                  return angle != *kept || (angle != 0 && !IsRunningDown(bucket));
                              })},
    });
}

// Е is written down and then across three times, and 4 down twice, the first time turning across at the foot.
TEST(RaccoonScene, TheBucketRunsDownTheStrokesThatLeadDownInBothLanguages) {
    Session session({});
    OpenAt("Letter_6E");
    // An assertion, because the letter picture read below belongs to the open scene and there is
    // no point in going on without it.
    ASSERT_TRUE(session.WaitForScene("Letter_6E"));
    // One flag for each stroke in writing order, true for a stroke that goes across. The turn at
    // the foot of the first stroke of the 4 does not make that stroke a sideways one, so both of
    // its flags are false.
    const std::vector<bool> sideways = ConfigMain::CurrentLanguage() == "ru"
                                           ? std::vector{false, true, true, true}
                                           : std::vector{false, false};
    // Comparing whole vectors also checks the number of strokes, so a missing or an additional one
    // fails too.
    EXPECT_EQ(LetterPicture().Get<Level6_LettersController>()->pathArrayDirectionHorisontal, sideways);
}

TEST(GiraffeScene, TheBallRollsItsWayAndEveryBounceIsCountedInBothLanguages) {
    using Ball = Level8_BallController;
    // Treats stay listed after they have left the world, so the size is the number dropped so far
    // and not the number now active.
    std::vector<Ref<CatchingAnimalItem>> treats;  // one is dropped at every bounce
    Ref<TextCounterController> counting;          // in this play of the level
    const auto countsWrong = [&](const Session&) {
        if (!TextCounterController::instance) return false;
        // Another counter means another play of the level. The list is emptied with it, or the
        // treats of the last play would be held against a counter that has begun again.
        if (!counting.Is(*TextCounterController::instance))
            treats.clear(), counting = TextCounterController::instance;
        // New treats have to be listed before the comparison below. One that is still active from
        // an earlier call is recognised and not added twice.
        for (CatchingAnimalItem* treat : engine().world.FindActive<CatchingAnimalItem>()) {
            if (std::ranges::none_of(treats, [&](const auto& each) { return each.Is(*treat); }))
                treats.emplace_back(treat);
        }
        // A counter that is ahead is as wrong as one that lags: with three treats listed, both 2
        // and 4 are reported.
        return TextCounterController::instance->Count() != std::ssize(treats);
    };
    using enum Ball::DIRECTION;
    // Makes a sight for a ball that heads the given way and has turned by `turn` degrees since the
    // last call. Rolling right goes with -2, rolling left with 2, so a ball that spins against its
    // travel matches neither.
    const auto rolls = [](Ball::DIRECTION way, float turn) {
        return [=, last = 0.f](Ball& ball) mutable {
            const float angle = ball.BallGO().Angle();
            // The exchange stores the new angle and hands back the old one. The remainder folds
            // the difference into -180 to 180, so passing the full circle does no harm: from 1 to
            // 359 is 358, which becomes -2.
            const float step = std::remainder(angle - std::exchange(last, angle), 360.f);
            return ball.curDirection == way && std::abs(step - turn) < 0.01f;
        };
    };
    ExpectInPlay({
        .scene = "Letter_8J",
        .seen = {Any<Ball>("it rolls right", rolls(right, -2)), Any<Ball>("it rolls left", rolls(left, 2)),
                 Heard("Effects/ball"), Any<AnimalsEat>("a treat is eaten")},
        .never = {Any<Ball>("a jump is not counted",
                            [](auto& ball) {
                                // A bounce has to be counted by the time the jump is under way, so
                                // a 0 here means that the first one was missed. Later ones are
                                // left to countsWrong.
                                return ball.IsJumping() && TextCounterController::instance->Count() == 0;
                            }),
                  {"the counter differs from the bounces", countsWrong},
                  Any<Ball>("it walks", [](auto& ball) { return ball.selfAnim->IsPlaying("Move"); })},
    });
}

TEST(FishScene, StarsSkipAwayAndAreNeverEatenInBothLanguages) {
    constexpr float kShortestSkip = 100;
    // Where each star was when it was first noticed skipping, one entry for a star.
    std::vector<std::pair<Ref<Level18_StarItem>, Vec2>> firstTaps;
    const auto hasSkipped = [&](Level18_StarItem& star) {
        // A star without this component is not skipping yet, and its place must not be taken for
        // the start of a skip.
        if (!star.object().Get<MoveItemByScreen>()) return false;
        const Vec2 here = star.object().Position();
        const auto tap =
            std::ranges::find_if(firstTaps, [&](const auto& each) { return each.first.Is(star); });
        // The first sighting just notes the place. There is no distance to measure until a later
        // call.
        if (tap == firstTaps.end()) return firstTaps.emplace_back(star, here), false;
        // One unit of slack: a star 99.5 away from its first place has skipped far enough, one 99
        // away has not.
        return Distance(here, tap->second) > kShortestSkip - 1;
    };
    ExpectInPlay({
        .scene = "Letter_18R",
        .seen = {Any<MoveItemByScreen>("a star skips"), Heard("Effects/fish_"),
                 Any<Level18_StarItem>("a star skips a fair way", hasSkipped),
                 Any<Level18_FishController>("the fish idles where it was let go",
                                             [](auto& fish) {
                                                 // The idle clip alone would also match a fish
                                                 // resting low down, so its height is asked for as
                                                 // well.
                                                 return fish.selfAnim->IsPlaying("Static") &&
                                                        fish.object().Y() > 100;
                                             })},
        .never = {Any<AnimalsEat>("a star is eaten"),
                  Any<Level18_StarItem>("a star skips out of the view",
                                        [](auto& star) {
                                            // The margin is negative when the bounds reach out of
                                            // the view, and a quarter of their width is allowed. A
                                            // star 80 wide may stick out by 20, and is reported at
                                            // 21.
                                            const Rect bounds = star.selfSprite->Bounds();
                                            return MarginInView(bounds) < -bounds.size.x / 4;  // it tumbles
                                        })},
    });
}

TEST(ElephantScene, ItThundersAndSplashesAndOneRainbowIsOutAtATimeInBothLanguages) {
    // Two seconds to fade in, two to five to stay, and two to fade out.
    constexpr Vec2 kShining{6 - 0.1f, 9 + 0.1f};
    // When the watched rainbow was first seen with any colour, or -1 while it is clear.
    double since = -1;
    Ref<Level19_Rainbow> watched;  // in this play of the level
    const auto shinesTooLongOrShort = [&](const Session& session) {
        return std::ranges::any_of(engine().world.FindActive<Level19_Rainbow>(), [&](auto* sky) {
            // A rainbow other than the watched one starts with a clean clock. There is one clock
            // for all, so this relies on a single Level19_Rainbow being active in a play.
            if (!watched.Is(*sky)) since = -1, watched = sky;
            // Any alpha above 0 counts, so the fades at both ends belong to the time measured.
            const bool isShining = sky->selfSprite->color.a > 0;
            if (isShining && since < 0) since = session.Now();
            // Worked out before the clock is cleared on the next line, because the call that finds
            // the rainbow clear again is the one that judges its full length.
            const double shone = since < 0 ? 0 : session.Now() - since;
            if (!isShining) since = -1;
            // The upper bound applies at any time, the lower one just when the rainbow has gone
            // clear. One that is gone after 5.5 seconds is reported, as that is under 5.9, while
            // one still showing after 8 is fine.
            return shone > kShining.y || (!isShining && shone > 0 && shone < kShining.x);
        });
    };
    // Counts the rainbow in the sky, if it has any colour left, together with the active
    // Level19_RainbowItem objects. One of either kind is allowed, one of both is already too many.
    const auto rainbowsOut = [] {
        const auto shining = std::ranges::count_if(engine().world.FindActive<Level19_Rainbow>(),
                                                   [](auto* sky) { return sky->selfSprite->color.a > 0; });
        return shining + std::ssize(engine().world.FindActive<Level19_RainbowItem>());
    };
    ExpectInPlay({
        .scene = "Letter_19S",
        .seen = {Any<Level19_CloudItem>("thunder",
                                        [](auto& cloudlet) { return cloudlet.selfAnim->IsPlaying("Anim"); }),
                 Any<Level19_WaterItem>("a splash",
                                        [](auto& water) { return water.selfAnim->IsPlaying("Bang"); }),
                 Any<Level19_WaterItem>("a drop falls off",
                                        [](auto& water) { return water.object().Y() < View().bottom(); }),
                 Any<Level19_Rainbow>("the rainbow fades, and the next may come",
                                      [hasShone = false](auto& sky) mutable {
                                          // Once set, this stays set. Without it the sight would
                                          // match before the first rainbow, when isShow may be
                                          // false simply because nothing has been shown.
                                          hasShone |= sky.selfSprite->color.a == 1;
                                          return hasShone && !sky.isShow;
                                      })},
        .never = {{"two rainbows", [&](const Session&) { return rainbowsOut() > 1; }},
                  {"the rainbow shines too long, or too short", shinesTooLongOrShort},
                  Any<CatchingAnimalItem>(
                      "something that it dropped is eaten",
                      [](CatchingAnimalItem& item) { return item.object().Get<AnimalsEat>(); })},
    });
}

TEST(TigerScene, FeathersNeverRestInBothLanguages) {
    constexpr int kLongestPause = 60;  // frames; after a short gust it ends its spin on the spot
    // What is remembered of one feather between calls.
    struct Watch {
        Vec3 place{};
        int stillFrames = 0;
    };
    // The address serves as an identity and is not followed. A feather met for the first time gets
    // a zeroed entry from operator[].
    std::map<const Level20_FeatherItem*, Watch> watches;
    ExpectInPlay({
        .scene = "Letter_20T",
        .seen = {Heard("Effects/bell_"),
                 Any<Level20_FeatherItem>("a gust lifts one",
                                          [](auto& feather) { return feather.dropDistance.y > 200; })},
        .never = {Any<Level20_FeatherItem>("one rests",
                                           [&](auto& feather) {
                                               Watch& watch = watches[&feather];
                                               const Vec3 place = feather.object().Position();
                                               // The old place is swapped for the new one and
                                               // compared with it exactly, so the slightest
                                               // movement sets the count back to 0. Places a, b, b,
                                               // b give 0, 0, 1, 2 if a is not the origin.
                                               watch.stillFrames = std::exchange(watch.place, place) == place
                                                                       ? watch.stillFrames + 1
                                                                       : 0;
                                               // Sixty unchanged calls in a row are still allowed,
                                               // and the sixty-first is reported.
                                               return watch.stillFrames > kLongestPause;
                                           }),
                  Any<AnimalsEat>("one is eaten")},
    });
}

}  // namespace

}  // namespace zimblora
