/*
 * Plays the scenes in which things are hidden under covers, and checks that covers give the right
 * hint, that what they hide comes out, and that animals end up dressed. Helpers at the top build
 * the sights shared by several tests. Some of them only watch the scene, while others add further
 * controllers to it through OnRow, on a row too crowded for their spacing rule, and wait for the
 * covers that these make. Such sights change the world on their first call and give their verdict
 * on later ones, so they have to be asked repeatedly.
 */
#include <limits>
#include <set>

#include "framework/config/config_main.h"
#include "framework/util/useful_features.h"
#include "mechanics/motion/move_random_traectory.h"
#include "scenes/hidden/level101_ant/level101.h"
#include "scenes/hidden/level103_alien/level103.h"
#include "scenes/hidden/level10_iguana/finds.h"
#include "scenes/hidden/level10_iguana/level10.h"
#include "scenes/hidden/level10_iguana/waterfall.h"
#include "scenes/hidden/level15_nutria/level15.h"
#include "scenes/hidden/level17_penguin/level17.h"
#include "scenes/hidden/level21_snail/level21.h"
#include "scenes/hidden/level31_emu/level31.h"
#include "support/sights.h"

namespace zimblora {
namespace {

// The y of the unit vector is the sine of the angle, so this asks for a lean of more than about
// 8.6 degrees from level: 10 degrees gives 0.17 and counts, 5 gives 0.09 and does not. Half a turn
// is level as well.
bool IsLeaning(const SceneObject& object) { return std::abs(UnitVector(object.Angle()).y) > 0.15f; }

// Makes a sight for a cover whose image does not agree with what is under it. It is meant for the
// never list.
Sight WrongCover(const std::string& telltale) {
    return Any<TelltaleCover>("a cover misleads, or a leaf peeks", [telltale](auto& cover) {
        // The telltale image and a hidden object must go together, so either without the other is
        // reported. So is a helpObject on a cover that hides nothing.
        return cover.selfSprite->Image().starts_with(telltale) != cover.isHaveObject ||
               (cover.helpObject && !cover.isHaveObject);
    });
}

// Makes a sight for an animal with all the named bones active. Its bounds must lie wholly inside
// the view in the same call, so clothes put on out of sight do not count.
template <class Wearer>
Sight Wears(const std::vector<std::string>& bones) {
    return Any<Wearer>("it wears everything, in view", [bones](Wearer& wearer) {
        return MarginInView(wearer.selfAnim->Bounds()) >= 0 && std::ranges::all_of(bones, [&](auto& bone) {
                   return wearer.selfAnim->Bone(bone)->IsActive();
               });
    });
}

// A second controller, on a row of points that crosses the view twice, so that the covers made on its second
// pass find the whole width taken.
template <class Controller>
Controller& OnRow(int points) {
    SceneObject& row = NewObject("Row");
    // Half the points, rounded up, make one pass over the view: five points give a lap of 3 and
    // stand at the left, middle, right, left, middle. There must be at least three points, since
    // the width is divided by lap - 1.
    const int lap = (points + 1) / 2;
    for (int i = 0; i < points; ++i)
        row.AddChild("Point", {View().left() + View().size.x * (i % lap) / (lap - 1), 0, 0});
    Controller& controller = NewObject("Crowded").Add<Controller>();
    // Set straight after the controller is added, before it makes its covers, because the points
    // of this row decide where they go.
    controller.ItemPointContainerGO = row;
    return controller;
}

// The rule of the controller cannot be kept on that row, and it still makes its covers.
template <class Controller>
Sight CopesWithRow(int points) {
    // The first call makes the controller and returns false. Later ones wait until it has exactly
    // one cover for each point, so a controller that stops short never satisfies the sight.
    return {"a crowded row gets its covers",
            [points, controller = Ref<Controller>()](const Session&) mutable {
                // The Ref is empty at first and would be so again if the controller were gone, in
                // which case a new row is laid.
                if (controller) return std::ssize(controller->Items()) == points;
                controller = OnRow<Controller>(points);
                return false;
            }};
}

// On that row the controller cannot keep its covers' start points 50 apart, and still spreads them out.
template <class Controller>
Sight SpreadsOnRow(int points, float least) {
    return {"a crowded row's covers start well apart",
            [points, least, controller = Ref<Controller>()](const Session&) mutable {
                if (!controller) controller = OnRow<Controller>(points);
                const auto& covers = controller->Items();
                // The distances mean nothing until the last cover has been made.
                if (std::ssize(covers) < points) return false;
                // Starts at the largest float so that the first pair measured replaces it.
                float nearest = std::numeric_limits<float>::max();
                for (std::size_t i = 0; i < covers.size(); ++i) {
                    // With j below i each pair is measured once and no cover is measured against
                    // itself. For 100 covers that is 4950 distances.
                    for (std::size_t j = 0; j < i; ++j)
                        nearest = std::min(nearest, Distance(covers[i]->beginPos, covers[j]->beginPos));
                }
                return nearest >= least;
            }};
}

// More paths of stones, each on a row of that many points, have all chosen their targets at those places.
struct TargetRow {
    int points;
    std::vector<int> places;
};

// Keeps four additional paths alive and is satisfied when all of them have their targets at the
// same expected places. Asking four at once makes it unlikely that a badly spaced layout passes by
// luck.
Sight TargetsOnRows(TargetRow en, TargetRow ru) {
    return {"the rows' targets are where they should be",
            [en, ru, paths = std::vector<Ref<Level10_PathController>>()](const Session&) mutable {
                // The language is looked up when the sight is asked, not when it is made.
                const TargetRow& row = ConfigMain::IsRussian() ? ru : en;
                // Paths that are gone are dropped first, and the loop below then fills the list up
                // to four again.
                std::erase_if(paths, [](const auto& path) { return !path; });
                while (paths.size() < 4) paths.emplace_back(OnRow<Level10_PathController>(row.points));
                return std::ranges::all_of(paths, [&](const auto& path) {
                    std::vector<int> targets;
                    for (int place = 0; place < std::ssize(path->Items()); ++place) {
                        // A target is known by its image alone. The places are gathered in path
                        // order, so they come out ascending, as the expected lists are written.
                        if (path->Items()[place]->selfSprite->Image() == "target") targets.push_back(place);
                    }
                    // The count is checked too, because a path still being laid might already show
                    // the expected targets.
                    return std::ssize(path->Items()) == row.points && targets == row.places;
                });
            }};
}

TEST(NutriaScene, DragonfliesSitUnderTheFlowersAndFlyOffInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_15N",
        .seen = {Any<Level15_Item>("a dragonfly peeks out",
                                   [](auto& cover) { return bool(cover.helpObject); }),
                 Any<MoveRandomTraectory>("a dragonfly flies head first, beating its wings",
                                          [](MoveRandomTraectory& flight) {
                                              // The lean and the wing beat have to be seen in the
                                              // same call, so a dragonfly that glides or flies
                                              // level does not match.
                                              return IsLeaning(flight.object()) &&
                                                     flight.object().Get<BoneAnimation>()->IsPlaying("Flap");
                                          })},
        .never = {WrongCover("item_1")},
    });
}

TEST(EmuScene, ChicksHatchFromUnderTheStonesAndCrossTheMiddleInBothLanguages) {
    // `from` is the sign of the side where the chick starts. With 1, a parent at X 120 and a chick
    // at -310 match: it started on the right and is more than 300 past the middle on the left.
    // With -1 both signs turn round.
    const auto crosses = [](float from) {
        return Any<Level31_LittleAnimals>("a chick runs across", [from](auto& chick) {
            return chick.object().Parent()->X() * from > 0 && chick.object().X() * from < -300;
        });
    };
    ExpectInPlay({
        .scene = "Letter_31Eh",
        .seen = {Any<Level31_Egg>("an egg is cracked",
                                  [](auto& egg) {
                                      // The moment between the tap and the hatching: the crack
                                      // shows while the egg itself is still drawn.
                                      return egg.spriteCrack->object().IsActive() && egg.selfSprite->enabled;
                                  }),
                 Any<Level31_Item>("an egg peeks out", [](auto& cover) { return bool(cover.helpObject); }),
                 crosses(1), crosses(-1)},
        .never = {WrongCover("stone_"),
                  Any<Level31_LittleAnimals>("a chick runs backwards",
                                             [](Level31_LittleAnimals& chick) {
                                                 // The sign of the horizontal scale tells which way
                                                 // the chick is turned, including any mirroring by
                                                 // its parents.
                                                 const float facing =
                                                     chick.script_AnimalsAnimation->RootBone().WorldScale().x;
                                                 // The distance covered since the start must have the
                                                 // same sign as the facing. A chick at local x 50
                                                 // with a facing of -1 gives -50 and is reported,
                                                 // while one unit of slack spares a chick that has
                                                 // barely set off.
                                                 return chick.object().LocalPosition().x * facing < -1;
                                             })},
    });
}

TEST(SnailScene, EachSeedGrowsIntoADifferentMushroomThatSwingsInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_21U",
        .seen = {Any<Level21_Water>("a splash",
                                    [](auto& puddle) { return puddle.waterBangAnim->IsPlaying("Bang"); }),
                 Any<Level21_Seed>("a mushroom swings",
                                   [](auto& seed) { return IsLeaning(seed.spriteMuchroom->object()); })},
        .never = {{"two seeds are alike",
                   [](const Session&) {
                       // Made anew on every call, so seeds are compared with those active beside
                       // them and not with earlier ones.
                       std::set<std::string> kinds;
                       return std::ranges::any_of(engine().world.FindActive<Level21_Seed>(), [&](auto* seed) {
                           // The insertion reports false when the image is already in the set,
                           // which means that another seed has it.
                           return !kinds.insert(seed->selfSprite->Image()).second;
                       });
                   }}},
    });
}

TEST(IguanaScene, BarrelBoxAndFlagLieUnderWellSpacedTargetsInBothLanguages) {
    const auto isMisplaced = [](Level10_PathController& path) {
        // The rule is not judged before every point has its stone, as the last target could not be
        // there yet.
        if (path.Items().size() < path.ItemPointContainerGO->Children().size()) return false;
        std::vector<int> targets;
        for (int place = 0; place < std::ssize(path.Items()); ++place) {
            if (path.Items()[place]->selfSprite->Image() == "target") targets.push_back(place);
        }
        const bool isRussian = ConfigMain::IsRussian();
        // The count is tested first, so that the three places can be read. In Russian the first
        // target must be on place 3 or later and the second at least four further on, so 3 and 7
        // pass while 3 and 6 do not. In English the gap is two. The last target belongs on the
        // last stone.
        return targets.size() != 3 || targets[0] < (isRussian ? 3 : 0) ||
               targets[1] - targets[0] < (isRussian ? 4 : 2) || targets[2] != std::ssize(path.Items()) - 1;
    };
    // Until the first stone is live, each stone has faded in at least as far as the next one on the path.
    const auto isOutOfTurn = [](Level10_PathController& path) {
        const auto& stones = path.Items();
        // Checked only between the laying of the last stone and the moment when any stone can be
        // touched, since from then on a stone's alpha may change for other reasons.
        if (stones.size() < path.ItemPointContainerGO->Children().size() ||
            std::ranges::any_of(stones, [](const auto& stone) { return stone->IsTouchable(); }))
            return false;
        const auto alpha = [](const auto& stone) { return stone->selfSprite->color.a; };
        // Looks for a neighbour further along the path that is more opaque than the stone before
        // it. A hundredth is let pass: 0.5 followed by 0.505 is in order, 0.5 followed by 0.52 is
        // not.
        return std::ranges::adjacent_find(stones, [&](const auto& stone, const auto& next) {
                   return alpha(next) > alpha(stone) + 0.01f;
               }) != stones.end();
    };
    ExpectInPlay({
        .scene = "Letter_10I",
        .seen = {Any<Level10_PathController>("the first stone shows while the last is still clear",
                                             [](auto& path) {
                                                 // There must be two stones or more, as with one the
                                                 // first would also be the last. Both alphas are read
                                                 // in the same call, which shows that the stones
                                                 // appear one after another.
                                                 const auto& stones = path.Items();
                                                 return stones.size() > 1 &&
                                                        stones.front()->selfSprite->color.a > 0.99f &&
                                                        stones.back()->selfSprite->color.a < 0.01f;
                                             }),
                 Any<Level10_Barrel>("the barrel bursts",
                                     [](auto& barrel) { return !barrel.selfSprite->enabled; }),
                 Any<Level10_Box>("the box plays", [](auto& box) { return box.selfAnim->IsPlaying("Play"); }),
                 Any<Level10_Flag>("the flag swings", [](auto& flag) { return IsLeaning(flag.object()); }),
                 Any<Level10_Water>("water falls",
                                    [](auto& sheet) { return sheet.selfSprite->color.a > 0.9f; })},
        .never = {Any<Level10_PathController>("the targets break the rule", isMisplaced),
                  Any<Level10_PathController>("a stone shows ahead of its turn", isOutOfTurn),
                  Any<Level10_Path>("something peeks out",
                                    [](auto& stone) { return bool(stone.helpObject); })},
    });
}

TEST(IguanaScene, APathTooShortForItsTargetsDoesNotHang) {
    // Four points are too few for the Russian rule, whose first two targets alone would need
    // places 3 and 7.
    ExpectInPlay({.scene = "Letter_10I", .seen = {CopesWithRow<Level10_PathController>(4)}});
}

// In Russian no three of stones 3 to 9 stand four apart, and only 3, 6 and 9 stand three apart. In English
// only 0, 2 and 4 of five stones stand two apart.
TEST(IguanaScene, ACrowdedPathSpacesItsTargetsAsWidelyAsItCanInBothLanguages) {
    // The English row comes first and the Russian one second.
    ExpectInPlay({.scene = "Letter_10I", .seen = {TargetsOnRows({5, {0, 2, 4}}, {10, {3, 6, 9}})}});
}

TEST(PenguinScene, TheChickenGetsEveryGarmentInBothLanguages) {
    // `side` points from the middle of the view to one edge, as a unit vector: down, left or right
    // in the calls below.
    const auto leaves = [](Vec2 side) {
        return Any<Level17_Snowflake>("a snowflake leaves by its side", [side](auto& flake) {
            const Vec2 at = flake.object().Position();
            // The dot product is positive once the flake is past that edge. In a view 1000 wide
            // with the side {1, 0}, an X of 510 gives 10. The flake must also be within 30 of its
            // fallPos, so it has reached the place it was heading for.
            return glm::dot(at - View().size / 2.f * side, side) > 0 && Distance(at, flake.fallPos) < 30;
        });
    };
    ExpectInPlay({
        .scene = "Letter_17P",
        .seen = {Wears<Level17_ChickenController>(
                     {"BootsL", "BootsR", "MittenL", "MittenR", "Scarf_Front", "Scarf_Back", "Hat"}),
                 Any<Level17_ChickenController>(
                     "it shivers", [](auto& chicken) { return chicken.selfAnim->IsPlaying("Cold"); }),
                 leaves({0, -1}), leaves({-1, 0}), leaves({1, 0})},
        .screen = {1080, 2400},
    });
}

TEST(PenguinScene, ASkyFullOfSnowflakesDoesNotHang) {
    // Eighty points make two passes of forty, so every place in the row is taken twice.
    ExpectInPlay({.scene = "Letter_17P", .seen = {CopesWithRow<Level17_SnowflakeController>(80)}});
}

TEST(AlienScene, ASkyFullOfAsteroidsDoesNotHangAndTheyStillStartApart) {
    // Both sights add a controller of their own with 100 points. One asks that all the covers get
    // made, the other that no two start less than 10 apart.
    ExpectInPlay({.scene = "Letter_103",
                  .seen = {CopesWithRow<Level103_AsteroidController>(100),
                           SpreadsOnRow<Level103_AsteroidController>(100, 10)}});
}

TEST(AntScene, TheChinchillaGetsEveryGarmentAndABeeBuzzesOffInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_101",
        .seen = {Wears<Level101_ChinchillaController>({"Bag", "Glasses", "Hat", "BeadFront", "BeadBack"}),
                 Any<Level101_BeeAnimal>("a bee buzzes as it leaves",
                                         [](auto& bee) {
                                             // The sound is asked for when the bee's position is
                                             // already out of the view, so the buzz has to last
                                             // until it has left.
                                             return !View().Contains(bee.object().Position()) &&
                                                    Audio().IsSoundPlayNow(SOUND_TYPE::BEE);
                                         })},
        .screen = {1080, 2400},
    });
}

}  // namespace

}  // namespace zimblora
