/*
 * Plays the scenes in which things are found under covers, first with checks shared by many scenes
 * and then with rules of single animals. AwaitsTap and IsRefused read the state of a find from the
 * drag service and from its components, and the tests combine them with pictures, depths and
 * animations. Where a rule spans several frames, a lambda or a local list remembers refs between
 * calls. Depth grows towards the back throughout, so a greater Z means further behind. The last
 * tests call the hopping code directly.
 */
#include "framework/config/config_main.h"
#include "framework/hud/text_counter_controller.h"
#include "framework/level/depths.h"
#include "framework/util/useful_features.h"
#include "mechanics/animals/animals_eat.h"
#include "mechanics/bonus/letter_eater_controller.h"
#include "mechanics/letters/animals_name_generator.h"
#include "mechanics/motion/hop.h"
#include "scenes/hidden/level102_urial/level102.h"
#include "scenes/hidden/level105_horse/level105.h"
#include "scenes/hidden/level12_koala/level12.h"
#include "scenes/hidden/level22_owl/level22.h"
#include "scenes/hidden/level23_pig/level23.h"
#include "scenes/hidden/level29_mouse/level29.h"
#include "scenes/hidden/level33_yak/level33.h"
#include "support/overlap.h"
#include "support/sights.h"

namespace zimblora {
namespace {

constexpr Vec2 kNarrowPhone{1080, 2400};

// The answer comes from the drag service's records, so a find that exists but is not registered
// there does not await a tap.
bool AwaitsTap(const Behaviour& find) {
    return std::ranges::any_of(DragService().List_objects(),
                               [&](const auto& record) { return record->selfObj.Is(find.object()); });
}

// Food that has been refused falls, and is large enough to be seen doing so.
bool IsRefused(const FallingHidenObjectStatic& food) {
    // The component alone is not enough: a falling object scaled to 0.7 or less is not counted as
    // refused food.
    return food.object().Get<FallDownObject>() && food.object().Scale().y > 0.7f;
}

TEST(HiddenScenes, TheLiveCoverWigglesAndNoFindLiesBehindTheLetterInBothLanguages) {
    // The first calls choose a cover and note its angle, and later calls measure against that
    // angle. If the cover goes away, its ref empties and another is chosen. Each scene gets its
    // own copy of the lambda, so no cover is carried over.
    const auto wiggles = [cover = Ref<FallingHidenItem>(), rest = 0.f](const Session&) mutable {
        // The remainder brings the difference into -180 to 180. From a rest of 5 to an angle of
        // 352 the raw difference is 347, which becomes -13 and counts as a wiggle; plain
        // subtraction would also take 358 against 2 for one, though it is just 4 away.
        if (cover)
            return std::abs(std::remainder(cover->object().Angle() - rest, 360)) > 10 && cover->IsTouchable();
        // There is no break, so the last touchable cover in the list is the one that is followed.
        for (auto* each : engine().world.FindActive<FallingHidenItem>()) {
            if (each->IsTouchable()) cover = each;
        }
        if (cover) rest = cover->object().Angle();
        return false;
    };
    for (const char* scene :
         {"Letter_2B", "Letter_10I", "Letter_12K", "Letter_14M", "Letter_15N", "Letter_17P", "Letter_21U",
          "Letter_22F", "Letter_23H", "Letter_25Ch", "Letter_29Yi", "Letter_31Eh", "Letter_33Ja",
          "Letter_101", "Letter_102", "Letter_103", "Letter_105", "Letter_108"}) {
        ExpectInPlay({
            .scene = scene,
            .seen = {{"the live cover wiggles", wiggles}, Any<FallingHidenObject>("a find")},
            .never = {Any<FallingHidenObject>(
                "a find is behind the letter",
                [](auto& find) { return find.object().Z() >= depth::kLetterCover; })},
        });
    }
}

TEST(HiddenScenes, EachTeachesItsCharacterUnderItsAnimalsNameWithTheBonusStageWhereDueInBothLanguages) {
    const struct {
        const char* scene;
        const char *en, *enName, *ru, *ruName;  // no English when the English game leaves the scene out
        bool hasBonusStage;
    } rows[] = {
        {"Letter_2B", "S", "SQUIRREL", "Б", "БЕЛКА", false},
        {"Letter_10I", "I", "IGUANA", "И", "ИГУАНА", false},
        {"Letter_12K", "K", "KOALA", "К", "КОАЛА", false},
        {"Letter_14M", "J", "JELLYFISH", "М", "МЕДУЗА", false},
        {"Letter_15N", "N", "NUTRIA", "Н", "НУТРИЯ", false},
        {"Letter_17P", "P", "PENGUIN", "П", "ПИНГВИН", false},
        {"Letter_21U", "", "", "У", "УЛИТКА", false},
        {"Letter_22F", "O", "OWL", "Ф", "ФИЛИН", true},
        {"Letter_23H", "8", "EIGHT", "Х", "ХРЮШКА", false},
        {"Letter_25Ch", "", "", "Ч", "ЧЕРЕПАХА", false},
        {"Letter_29Yi", "", "", "Ы", "МЫШКА", true},
        {"Letter_31Eh", "9", "NINE", "Э", "ЭМУ", false},
        {"Letter_33Ja", "Y", "YAK", "Я", "ЯК", false},
        {"Letter_101", "1", "ONE", "1", "ОДИН", true},
        {"Letter_102", "U", "URIAL", "2", "ДВА", false},
        {"Letter_103", "3", "THREE", "3", "ТРИ", true},
        {"Letter_105", "5", "FIVE", "5", "ПЯТЬ", true},
        {"Letter_108", "L", "LEMUR", "8", "ВОСЕМЬ", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scene);
        Session session({});
        const std::string text = ConfigMain::IsRussian() ? row.ru : row.en;
        const std::string name = ConfigMain::IsRussian() ? row.ruName : row.enName;
        // The configuration must know the scene exactly when the row has a text in the running
        // language. An ASSERT leaves the whole test at the first mismatch, so the rows after it
        // are not tried.
        ASSERT_EQ(ConfigMain::GetLevelStructBySceneName(row.scene) != nullptr, !text.empty());
        if (text.empty()) continue;
        OpenAt(row.scene);
        while (engine().scenes.ActiveName() != row.scene) session.Step();
        // One more step runs after the scene has become active, before its letter and name are
        // read.
        session.Step();
        EXPECT_EQ(SceneLetter().letterSrtuct.strText, text);
        EXPECT_EQ(SceneLetter().strAnimalName, name);
        // A scene without the bonus stage must have no controller at all, so a leftover from an
        // earlier row would show up here as well.
        EXPECT_EQ(bool(LetterEaterController::instance), row.hasBonusStage);
    }
}

TEST(KoalaScene, AStoneTakesNoTapWhileItCracksAndThenItsGemJumps) {
    ExpectInPlay({
        .scene = "Letter_12K",
        .seen = {Heard("nail"), Any<Level12_Stone>("a gem tumbles and awaits the next tap",
                                                   [](auto& stone) {
                                                       // The angle tells a gem that has tumbled from a
                                                       // stone at rest, and the second half makes sure that
                                                       // it can be tapped again.
                                                       return stone.object().Angle() != 0 && AwaitsTap(stone);
                                                   })},
        .never = {Any<Level12_Stone>(
            "a cracking stone awaits a tap",
            [](auto& stone) { return AwaitsTap(stone) && stone.bangAnim->IsPlaying("Bang"); })},
    });
}

TEST(OwlScene, EachTappedAnimalCountsOnce) {
    // The seen and never conditions share this list by reference, so it has to outlive the call of
    // ExpectInPlay.
    std::vector<Ref<Level22_LittleAnimal>> found;
    // An animal enters the list when it first awaits a tap, and counts as tapped once it is gone
    // or no longer waits. With six known, one gone and two no longer waiting, the result is 3.
    // Animals that have never awaited a tap are left out.
    const auto countTapped = [&] {
        for (auto* animal : engine().world.FindActive<Level22_LittleAnimal>()) {
            const bool isKnown = std::ranges::any_of(found, [&](auto& each) { return each.Is(*animal); });
            if (!isKnown && AwaitsTap(*animal)) found.emplace_back(animal);
        }
        return std::ranges::count_if(found, [](auto& animal) { return !animal || !AwaitsTap(*animal); });
    };
    ExpectInPlay({
        .scene = "Letter_22F",
        .seen = {{"five are tapped", [&](auto&) { return countTapped() == 5; }}},
        .never = {{"the counter differs from the taps",
                   [&](auto&) {
                       // The letter is tested first, so the counter is read only while the letter
                       // shows.
                       return LetterPicture().IsActive() &&
                              TextCounterController::instance->Count() != countTapped();
                   }}},
    });
}

TEST(MouseScene, OnlyBadFoodIsRefusedInBothLanguages) {
    // Bad food is recognised by the start of its picture's name, and the same test serves both
    // directions: bad food has to fall and good food must not.
    const auto isBad = [](auto& food) { return food.selfSprite->Image().starts_with("food_bad_"); };
    ExpectInPlay({
        .scene = "Letter_29Yi",
        .seen = {Heard("Effects/eat_"), Heard("failure"),
                 Any<Level29_Food>("bad food falls",
                                   [&](auto& food) { return IsRefused(food) && isBad(food); })},
        .never = {Any<Level29_Food>("good food falls",
                                    [&](auto& food) { return IsRefused(food) && !isBad(food); })},
    });
}

TEST(YakScene, ATappedButterflyFliesOverTheYakAndTakesNoMoreTaps) {
    // A butterfly whose Sit animation is still playing does not count as flying yet, so the rules
    // below do not apply to it.
    const auto isFlying = [](Level33_Butterfly& butterfly) {
        const BoneAnimation& wings = *butterfly.script_AnimalsAnimation->selfAnim;
        return wings.IsPlaying("Move") && !wings.IsPlaying("Sit");
    };
    ExpectInPlay({
        .scene = "Letter_33Ja",
        .seen = {Any<Level33_Butterfly>("a butterfly flies", isFlying)},
        .never = {Any<Level33_Butterfly>("it flies behind the yak, or awaits a tap",
                                         [&](auto& butterfly) {
                                             // Lying exactly at the depth of the main animal is
                                             // still accepted; only a greater Z is behind the yak.
                                             return isFlying(butterfly) &&
                                                    (butterfly.object().Z() > depth::kMainAnimal ||
                                                     AwaitsTap(butterfly));
                                         })},
    });
}

TEST(UrialScene, FlowersStayBetweenTheLetterAndTheStonesVisitAfterVisit) {
    // The scene is played five times in the same process, so a depth that drifts from one visit to
    // the next would come to light.
    for (int visit = 0; visit < 5; ++visit) {
        ExpectInPlay({
            .scene = "Letter_102",
            .seen = {Any<Level102_Seed>("a flower sways",
                                        [](auto& seed) { return seed.flowerAnim->IsPlaying("Anim4"); })},
            .never = {Any<Level102_Seed>("a flower is out of its layer",
                                         [](auto& seed) {
                                             // Both ends are excluded: a flower exactly at kPoints
                                             // or at kLetterCover is already out of its layer.
                                             return seed.object().Z() <= depth::kPoints ||
                                                    seed.object().Z() >= depth::kLetterCover;
                                         })},
        });
    }
}

// Each knocked patch leaves two spots together, 50 to 175 from it, the second just behind the first and both
// behind the patch; a spot is gone some 10.5 s after the splash.
bool IsSplashAmiss(const Session& session, std::vector<std::pair<Ref<Level23_DirtySpot>, double>>& known) {
    // Spots not met before are gathered here and entered in known with the current time, while
    // those already known are only checked for age.
    std::vector<Level23_DirtySpot*> fresh;
    for (auto* spot : engine().world.FindActive<Level23_DirtySpot>()) {
        const auto isKnown = [&](auto& each) { return each.first.Is(*spot); };
        if (const auto was = std::ranges::find_if(known, isKnown); was != known.end()) {
            // The limit of 11 s leaves about half a second beyond the usual lifetime.
            if (session.Now() - was->second > 11) return true;
        } else {
            fresh.push_back(spot);
            known.emplace_back(spot, session.Now());
        }
    }
    if (fresh.empty()) return false;
    // The two spots must turn up in the same call; a single one, or more than two, is amiss.
    if (fresh.size() != 2) return true;
    // Sorting by depth puts the nearer spot first, so that each can be held against its own
    // distance below.
    std::ranges::sort(fresh, {}, [](auto* spot) { return spot->object().Z(); });
    // One and the same active patch has to fit both spots. For a patch at a depth of 2, they are
    // expected at 3.1 and 3.101.
    return std::ranges::none_of(engine().world.FindActive<Level23_Dirty>(), [&](Level23_Dirty* patch) {
        const Vec3 at = patch->object().Position();
        const auto lies = [&](const Level23_DirtySpot& spot, float setBack) {
            const Vec3 spotAt = spot.object().Position();
            const float reach = Distance(Vec2(spotAt), Vec2(at));
            // The reach is widened by 0.1 at both ends for rounding. The depth tolerance of 0.0001
            // stays well below the 0.001 between the two spots, so they cannot be mistaken for
            // each other.
            return reach > 49.9f && reach < 175.1f && std::abs(spotAt.z - at.z - setBack) < 1e-4f;
        };
        return lies(*fresh[0], 1.1f) && lies(*fresh[1], 1.101f);
    });
}

TEST(PigScene, MudSplashesAndDriesAndOnlyGarlicIsRefused) {
    const auto isGarlic = [](auto& food) {
        return food.selfSprite->Image() == FoodTypes::FoodTypeToString(FOOD_TYPE::garlic);
    };
    // The list lives inside the mutable lambda, so the times at which spots were first seen last
    // from one call to the next.
    const auto splashIsAmiss = [known = std::vector<std::pair<Ref<Level23_DirtySpot>, double>>()](
                                   const Session& session) mutable { return IsSplashAmiss(session, known); };
    ExpectInPlay({
        .scene = "Letter_23H",
        .seen = {Heard("Effects/eat_"),
                 Any<Level23_DirtySpot>("a spot dries",
                                        [](auto& spot) {
                                            // Low alpha alone is not enough; the spot must also
                                            // have a scale of at least 0.25, so a faint spot that
                                            // is still small does not count as drying.
                                            return spot.selfSprite->scale.x >= 0.25f &&
                                                   spot.selfSprite->color.a < 0.1f;
                                        }),
                 Any<Level23_Vegitables>("garlic falls",
                                         [&](auto& food) { return IsRefused(food) && isGarlic(food); })},
        .never = {Any<Level23_Vegitables>("a good vegetable falls",
                                          [&](auto& food) { return IsRefused(food) && !isGarlic(food); }),
                  {"a splash is amiss", splashIsAmiss}},
    });
}

TEST(HorseScene, AFlowerHopsOnlyOnceItsAnimalHasRunOffFacingForward) {
    // An animal is seated while it still has a parent; one that has been detached may run while
    // its flower is free to hop.
    const auto isSeated = [](Level105_Flower& flower) {
        return flower.curAnimal && flower.curAnimal->object().Parent();
    };
    ExpectInPlay({
        .scene = "Letter_105",
        .seen = {Any<Level105_Flower>("a flower spins",
                                      [](auto& flower) { return flower.object().Angle() != 0; }),
                 Any<Level105_FlowerAnimals>(
                     "an animal runs off to the left",
                     [](auto& animal) { return animal.object().X() < View().left(); })},
        .never = {Any<Level105_Flower>("a flower with its animal awaits a tap",
                                       [&](auto& flower) { return isSeated(flower) && AwaitsTap(flower); }),
                  Any<Level105_FlowerAnimals>(
                      "an animal runs off backwards",
                      [](auto& animal) {
                          // Taking the absolute value covers both sides and relies on a view
                          // centred on x = 0. At x = -700 a scale of -1 gives a positive product
                          // and is right, while a scale of 1 gives -700 and means that the animal
                          // runs backwards.
                          const float x = animal.object().X();
                          return std::abs(x) > View().right() &&
                                 x * animal.script_AnimalsAnimation->RootBone().WorldScale().x < 0;
                      }),
                  Any<Level105_Flower>(
                      "a flower leaves the view",
                      [](auto& flower) { return !View().Contains(flower.object().Position()); })},
        .screen = kNarrowPhone,
    });
}

TEST(HorseScene, NothingHopsUnderTheMenuButton) {
    Session session({});
    OpenAt("Letter_105");
    while (engine().scenes.ActiveName() != "Letter_105") session.Step();
    session.Wait(2);
    const Rect button = Level().BtnMainMenu()->ButtonMesh().Bounds();
    const Vec2 size(110);
    // The same start near the button is tried a hundred times, because one good place would say
    // little about a drawn result.
    for (int hop = 0; hop < 100; ++hop) {
        const Vec2 place = DrawHopPlace(button.center() + Vec2(120, -120), size, [] { return 120.f; });
        ASSERT_FALSE(Overlap(Rect::Around(place, size), button));
    }
}

TEST(HorseScene, AFlowerWithNowhereToHopHeadsForTheView) {
    // No scene is opened here: the session only provides the engine and a narrow view, and the
    // flower is put together by hand.
    const Session session({.screen = kNarrowPhone});
    // The atlas is chosen before the sprite that names one of its pictures is made.
    engine().atlases.SetOfScene("Level_105_Atlas");
    SceneObject& stray = NewObject("Flower", {View().right() + 500, 0, 0});
    auto& flower = stray.Add<Level105_Flower>();
    flower.selfSprite = stray.Add<Sprite>(Sprite::Options{.image = "flower_1"});

    const Vec2 place = flower.GetNewPos();
    // The place must fail the flower's own check, which shows that the draws found no valid one
    // and that this is the fallback.
    EXPECT_FALSE(flower.IsCheckPos(place));
    // The flower starts 500 beyond the right edge, so moving more than 170 to the left may still
    // leave it up to 330 outside. The test therefore asks for the right direction and not for a
    // place in view.
    EXPECT_LT(place.x, stray.X() - 170);  // the best of its draws
}

}  // namespace

}  // namespace zimblora
