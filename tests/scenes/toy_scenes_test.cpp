/*
 * Plays the pike, deer, robot, ghost and bat scenes through ExpectInPlay, with sights that must
 * turn up and sights that must not. The predicates judge live components by picture, scale, angle
 * and place, and ask the drag service which items are watched or moving. Several keep a history in
 * locals of the test, captured by reference, so those locals have to outlive the call and their
 * order of reading and updating matters.
 */
#include <set>

#include "framework/util/useful_features.h"
#include "mechanics/motion/fall_down_object.h"
#include "mechanics/scenery/sea_animals_step.h"
#include "scenes/catching/level100_robot/level100.h"
#include "scenes/catching/level106_ghost/level106.h"
#include "scenes/catching/level109_bat/ghost_items.h"
#include "scenes/catching/level109_bat/level109.h"
#include "scenes/catching/level27_pike/level27.h"
#include "scenes/catching/level30_deer/toy.h"
#include "support/overlap.h"
#include "support/sights.h"

namespace zimblora {
namespace {

constexpr Vec2 kNarrowPhone{1080, 2400};

// An item is watched while the drag service has a record of its object; the tests take this to
// mean that it can be tapped.
bool IsWatched(const Behaviour& item) {
    return std::ranges::any_of(DragService().List_objects(),
                               [&](const auto& record) { return record->selfObj.Is(item.object()); });
}

// A deer may turn away from under the finger, and a fish is not usually brought back into the view.
TEST(FlungAnimal, IsNeverLeftOutOfSightInBothLanguages) {
    // An animal beyond the edge is not lost while something is still moving, and a picture that
    // overlaps the view at all is enough to find it.
    const auto isLost = [](const Session&) {
        return DragService().List_moving_objects().empty() &&
               !Overlap(MainAnimal().selfAnim->Bounds(), View());
    };
    for (const char* scene : {"Letter_30Mz", "Letter_27Sch"}) {
        ExpectInPlay({.scene = scene,
                      .never = {{"the animal is lost", isLost}},
                      .screen = kNarrowPhone,
                      .player = Player::toddler});
    }
}

TEST(PikeScene, StonesAreCountedAndTrashFallsOnceInBothLanguages) {
    constexpr float kSurface = 300;  // of the river, as it is drawn
    const auto isFalling = [](Level27_Item& item) { return item.object().Get<FallDownObject>() != nullptr; };
    const auto isFlying = [](Level27_Item& item) {  // it lies at half size, and shrinks on its way
        // Below 0.4 the stone has clearly begun to shrink from its half size, so one that has just
        // been tapped does not match yet.
        return item.IsStone() && !IsWatched(item) && item.object().Scale().x < 0.4f;
    };
    std::vector<Ref<Level27_Item>> stones;  // only the counter does away with one
    Ref<Level27_TextCounter> counting;      // in this play of the level
    // Compares the counter with the stones that have disappeared. Every stone met is kept by Ref,
    // and an empty Ref is a stone done away with: of three known stones with one gone the count
    // must be 1, so a counter at 0 or 2 is reported.
    const auto countsAnother = [&](Level27_TextCounter& counter) {
        // Another counter means another play. Stones left from the last one are all gone and would
        // be taken for counted ones.
        if (!counting.Is(counter)) stones.clear(), counting = counter;
        for (Level27_Item* item : engine().world.FindActive<Level27_Item>()) {
            // A stone must be listed once only, or its disappearance would count twice.
            const bool isKnown =
                std::ranges::any_of(stones, [&](const auto& each) { return each.Is(*item); });
            if (item->IsStone() && !isKnown) stones.emplace_back(item);
        }
        return counter.Count() != std::ranges::count_if(stones, [](const auto& stone) { return !stone; });
    };
    // Bubbles are judged only after the clock's realTime has passed 5, so their first positions
    // are left out.
    ExpectInPlay({
        .scene = "Letter_27Sch",
        .seen = {Any<Level27_TextCounter>("two stones are counted",
                                          [](auto& counter) { return counter.Count() == 2; }),
                 Any<Level27_Item>("a stone flies into the counter", isFlying),
                 Any<Level27_Item>("trash falls", isFalling),
                 Any<Level27_PikeController>("the pike idles after a drag",
                                             [](auto& pike) {
                                                 // "Static" alone is not enough: the pike must also
                                                 // be higher than 100, away from the bottom, when it
                                                 // idles.
                                                 return pike.object().Y() > 100 &&
                                                        pike.selfAnim->IsPlaying("Static");
                                             }),
                 Heard("catch_burrel")},
        .never = {Any<Level27_Item>("falling trash can be tapped again",
                                    [&](auto& item) { return isFalling(item) && IsWatched(item); }),
                  Any<Level27_Item>("a stone falls",
                                    [&](auto& item) { return isFalling(item) && item.IsStone(); }),
                  Any<Level27_TextCounter>("a stone is counted before it has flown in, or twice",
                                           countsAnother),
                  Any<SeaAnimalsStep>("the pike leaves a wake above the water",
                                      [](auto& wake) { return wake.object().Y() > kSurface; }),
                  Any<Level27_ParticlesBubble>(
                      "a bubble rises into the air",
                      [](auto& bubble) { return engine().clock.realTime > 5 && bubble.object().Y() > 330; })},
    });
}

TEST(DeerScene, BellsAndBallsComeToRestForAnotherTapAndCandyIsEatenInBothLanguages) {
    using enum Level30_Toy::TOY_TYPE;
    // A negative scale shows the bell's picture mirrored. In the first forbidden sight the two
    // truth values are compared, so a used candy must not be watched, while a used bell or ball
    // must be.
    ExpectInPlay({
        .scene = "Letter_30Mz",
        .seen = {Any<Level30_Toy>(
                     "a bell flips",
                     [](auto& toy) { return toy.selfType == bell && toy.selfSprite->scale.x < 0; }),
                 Any<Level30_Toy>("a ball swings",
                                  [](auto& toy) {
                                      // The y of the unit vector is the sine of the angle, so 340
                                      // and -20 both give about -0.34 and match. The limit lies
                                      // near 12 degrees.
                                      return toy.selfType == ball &&
                                             UnitVector(toy.object().Angle()).y < -0.2f;
                                  }),
                 Any<Level30_Toy>("candy is taken",
                                  [](auto& toy) { return toy.selfType == candy && !toy.IsCanUse(); })},
        .never = {Any<Level30_Toy>(
                      "a used toy is watched if and only if it is candy",
                      [](auto& toy) { return !toy.IsCanUse() && IsWatched(toy) == (toy.selfType == candy); }),
                  Any<Level30_Toy>("a toy rests askew",
                                   [](auto& toy) {
                                       // Applies only to a toy that is ready for use; one in the
                                       // middle of its trick may stand at any angle.
                                       return toy.IsCanUse() &&
                                              std::abs(UnitVector(toy.object().Angle()).y) > 0.001f;
                                   })},
    });
}

TEST(RobotScene, EachColourIsDroppedOnceAndSwitchesItsOwnLampInViewInBothLanguages) {
    // Lamps seen with a picture other than "lamp_off" at some time. A lamp that has been dark from
    // the start is not in here and so cannot pass for one switched twice.
    std::vector<Ref<Level100_Lamp>> haveShone;
    const auto isDarkAgain = [&](Level100_Lamp& lamp) {
        // Read before the lamp is added, so shining and being dark again are always found in
        // different calls.
        const bool hasShone = std::ranges::any_of(haveShone, [&](const auto& each) { return each.Is(lamp); });
        if (lamp.selfSprite->Image() != "lamp_off" && !hasShone) haveShone.emplace_back(lamp);
        return hasShone && lamp.selfSprite->Image() == "lamp_off";
    };
    // Gathers the colours of the buttons active at this moment, so a colour comes twice only if
    // two such buttons exist together.
    const auto colours = [] {
        std::multiset<Level100_General::LAMP_COLOR> dropped;
        for (const auto* button : engine().world.FindActive<Level100_Button>())
            dropped.insert(button->selfColor);
        return dropped;
    };
    ExpectInPlay({
        .scene = "Letter_100",
        .seen = {{"the four lamps are lit in their colours, well inside the view",
                  [](const Session&) {
                      // Joins the pictures in list order. A lamp that is dark, in another colour
                      // or within 40 units of the edge spoils the text: with the third one off it
                      // reads "lamp_1lamp_2lamp_offlamp_4".
                      std::string lit;
                      for (const auto& lamp : Level<Level100_General>().list_Lamp) {
                          if (MarginInView(lamp->selfSprite->Bounds()) > 40) lit += lamp->selfSprite->Image();
                      }
                      return lit == "lamp_1lamp_2lamp_3lamp_4";
                  }},
                 Any<Level100_Lamp>("a lamp switched twice is dark again", isDarkAgain)},
        .never = {Any<Level100_Button>("a colour comes twice",
                                       [&](auto& button) { return colours().count(button.selfColor) > 1; }),
                  Heard("/catch")},
        .screen = kNarrowPhone,
    });
}

TEST(GhostScene, TheSkeletonShowsAtCatchesAndNeverJumpsInSightInBothLanguages) {
    constexpr float kLeastBob = 5;
    // Lowest and highest point so far. They start the wrong way round, so the first height
    // replaces both and gives a range of 0.
    Vec2 heights{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    const auto bobs = [&](Level106_Ship& ship) {
        heights = {std::min(heights.x, ship.object().Y()), std::max(heights.y, ship.object().Y())};
        // The 0.1 is slack for frames that miss the very ends: heights of 10 and 14.95 are enough.
        return heights.y - heights.x > kLeastBob - 0.1f;
    };
    float lastX = 0;
    float lastAlpha = 0;
    // Compares with the previous call, so a move made while the skeleton was invisible is allowed.
    // The first call finds a last alpha of 0 and cannot fail on the made-up last place.
    const auto jumps = [&](Level106_Skeleton& skeleton) {
        const float step = skeleton.object().X() - std::exchange(lastX, skeleton.object().X());
        // The exchange has to stand first: after && it would be skipped on small steps, and the
        // remembered alpha would go stale.
        return std::exchange(lastAlpha, skeleton.selfAnim->color.a) > 0 && std::abs(step) > 2;
    };
    ExpectInPlay({
        .scene = "Letter_106",
        .seen = {Any<Level106_Skeleton>("the skeleton shows",
                                        [](auto& skeleton) { return skeleton.selfAnim->color.a == 1; }),
                 Sways<Level106_Ship>(), Any<Level106_Ship>("it bobs", bobs), Heard("catch_lamp")},
        .never = {Any<Level106_Skeleton>("the skeleton jumps in sight", jumps),
                  Any<Level106_Skeleton>(
                      "the skeleton outstays the game",
                      [](auto& skeleton) { return Level().IsLeaving() && skeleton.selfAnim->color.a > 0; })},
    });
}

TEST(BatScene, ToysPlayTheBroomFliesOffAndTheBatHoversWhenLetGoInBothLanguages) {
    // Gives 0 when "Move" is not playing, so a comparison with 1 covers both the animation and its
    // full speed.
    const auto beat = [](Level109_BatController& bat) {
        return bat.selfAnim->IsPlaying("Move") ? bat.selfAnim->Speed("Move") : 0;
    };
    ExpectInPlay({
        .scene = "Letter_109",
        .seen = {Heard("Effects/boil"), Heard("Effects/pumpkin"),
                 Any<Level109_GhostItemBroom>(
                     "a broom leaves the view",
                     [](auto& broom) { return Distance(broom.selfAnim->object().Position(), {}) > 800; }),
                 Any<Level109_BatController>("the bat flies", [&](auto& bat) { return beat(bat) == 1; })},
        .never = {Any<Level109_BatController>("the bat beats fast by itself",
                                              [&](auto& bat) {
                                                  // Full speed belongs to a bat that is being moved;
                                                  // with nothing moving it has to beat more slowly or
                                                  // not at all.
                                                  return beat(bat) == 1 &&
                                                         DragService().List_moving_objects().empty();
                                              }),
                  Any<Level109_GhostItemBroom>("a flying broom can be tapped again",
                                               [](auto& broom) {
                                                   // The broom's picture flies off while its own object
                                                   // stays behind, so a gap of more than 1 between them
                                                   // means that it is in flight.
                                                   return IsWatched(broom) &&
                                                          Distance(broom.selfAnim->object().Position(),
                                                                   broom.object().Position()) > 1;
                                               })},
    });
}

}  // namespace

}  // namespace zimblora
