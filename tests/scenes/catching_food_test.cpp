/*
 * Checks in five catching scenes what becomes of the food, the balloon, the bee's buzz and the
 * tongue. Two small predicates, one for food that is spat out and one for food that is going to be
 * eaten, are shared by most of the tests and are used both as sights to be seen and as sights that
 * must not occur. The last test does not use ExpectInPlay: it holds the animal with a finger and
 * starts the bonus stage in the middle of the hold.
 */
#include "mechanics/animals/animals_eat.h"
#include "mechanics/bonus/letter_eater_controller.h"
#include "playtest/finger.h"
#include "scenes/catching/level107_cat/level107.h"
#include "scenes/catching/level1_alligator/level1.h"
#include "scenes/catching/level28_bear/level28.h"
#include "scenes/catching/level32_anteater/level32.h"
#include "scenes/catching/level3_wolf/level3.h"
#include "support/sights.h"

namespace zimblora {
namespace {

// Food counts as spat out from the moment it carries a FallDownObject, not when it reaches the
// ground.
bool IsSpatOut(Behaviour& food) { return food.object().Get<FallDownObject>() != nullptr; }

// The component by itself is not enough. Food that has it with isFoodFallDown set is not taken as
// being eaten.
bool IsOnItsWayToBeEaten(Behaviour& food) {
    const auto* eat = food.object().Get<AnimalsEat>();
    return eat && !eat->isFoodFallDown;
}

TEST(AlligatorScene, MeatIsEatenAndFruitSpatOutInBothLanguages) {
    using Food = Level1_MonkeyItem;
    // Relies on the order of FOOD_TYPE: orange and whatever follows it is fruit here. A new kind
    // of food has to be put on the right side of orange for this test to judge it properly.
    const auto isFruit = [](Food& food) { return food.SelfFoodType() >= FOOD_TYPE::orange; };
    ExpectInPlay({
        .scene = "Letter_1A",
        .seen = {Any<Food>("fruit is spat out", IsSpatOut), Any<Food>("meat is eaten", IsOnItsWayToBeEaten),
                 Any<Food>("an egg lands fried",
                           [](auto& food) { return food.selfSprite->Image() == "egg_2"; })},
        .never = {Any<Food>("meat is spat out",
                            [&](auto& food) { return !isFruit(food) && IsSpatOut(food); }),
                  Any<Food>("fruit is eaten",
                            [&](auto& food) { return isFruit(food) && IsOnItsWayToBeEaten(food); })},
    });
}

TEST(CatScene, TheMouseBringsEachOfItsFiveFoodsAndTheCatEatsThemAllInBothLanguages) {
    using Food = Level107_MouseItem;
    using enum FOOD_TYPE;
    std::vector<Sight> brought;
    // Each food gets its own sight, named after it, so all five have to appear. The kind is
    // captured by value because the sights are asked after this loop has ended.
    for (const FOOD_TYPE kind : {cheese, chiken, egg, fish, sausage}) {
        brought.push_back(Any<Food>(FoodTypes::FoodTypeToString(kind),
                                    [kind](auto& food) { return food.SelfFoodType() == kind; }));
    }
    brought.push_back(Any<Food>("it is eaten", IsOnItsWayToBeEaten));
    ExpectInPlay({
        .scene = "Letter_107",
        .seen = brought,
        .never = {Any<Food>("fruit", [](auto& food) { return food.SelfFoodType() >= orange; }),
                  Any<Food>("it is spat out", IsSpatOut)},
    });
}

TEST(WolfScene, TheBalloonThatTheRabbitHeldFloatsOffInBothLanguages) {
    using Balloon = Level3_RabbitItem;
    std::string held;  // a frame ago
    Ref<Balloon> newest;
    const auto isOfAnotherColour = [&](const Session&) {
        // The last balloon in the list is taken for the newest. A balloon counts as new if it is
        // not the one remembered from an earlier call.
        const auto balloons = engine().world.FindActive<Balloon>();
        const bool isNew = !balloons.empty() && !newest.Is(*balloons.back());
        // Compared before `held` is refreshed below, so the new balloon is measured against what
        // the rabbit had in the previous call and not against the one it may have picked up since.
        const bool differs = isNew && balloons.back()->selfSprite->Image() != held;
        if (isNew) newest = balloons.back();
        // Builds the image name from the number, so a balloonColor of 2 gives "ball_2". When no
        // rabbit is active the last name is kept.
        for (auto* rabbit : engine().world.FindActive<Level3_RabbitController>())
            held = "ball_" + std::to_string(rabbit->balloonColor);
        return differs;
    };
    ExpectInPlay({
        .scene = "Letter_3W",
        .seen = {Any<Balloon>("a balloon floats far from the letter",
                              [](Balloon& balloon) { return balloon.object().Y() < -250; })},
        .never = {{"the rabbit held another colour", isOfAnotherColour},
                  Any<Balloon>("a balloon is eaten", IsOnItsWayToBeEaten)},
    });
}

TEST(BearScene, TheBuzzStopsWithTheBeeInBothLanguages) {
    // Starting from 0 lets a buzz pass during the first second, before a bee has been seen to
    // move.
    double lastMoved = 0;
    const auto buzzesAtRest = [&](const Session& session) {
        // One bee that moves or jumps is enough to set the time, since the sound is not tied to a
        // particular bee.
        for (auto* bee : engine().world.FindActive<Level28_BeeController>()) {
            if (bee->selfAnim->IsPlaying("Move") || bee->IsJumping()) lastMoved = session.Now();
        }
        // The sound has one second to die away. If a bee last moved at 10, a buzz at 10.8 is
        // allowed and one at 11.2 is reported.
        return session.Now() > lastMoved + 1 && Audio().IsSoundPlayNow(SOUND_TYPE::BEE);
    };
    ExpectInPlay({
        .scene = "Letter_28Tz",
        .seen = {Heard("Effects/bee")},
        .never = {{"a bee at rest buzzes", buzzesAtRest}},
    });
}

TEST(AnteaterScene, TheTongueIsOutWhileItIsHeldAndOnlyTheCactusIsSpatOutInBothLanguages) {
    using Food = Level32_FoodItem;
    // Makes a sight for one clip of the anteater, so that showing, moving and hiding the tongue
    // must each be seen.
    const auto tongue = [](const char* clip) {
        return Any<Level32_YurumiController>(
            clip, [clip](auto& anteater) { return anteater.selfAnim->IsPlaying(clip); });
    };
    ExpectInPlay({
        .scene = "Letter_32Ju",
        .seen = {tongue("ShowTongue"), tongue("MoveTongue"), tongue("HideTongue"), Heard("not_eat_cactus"),
                 Any<Food>("fruit is eaten", IsOnItsWayToBeEaten)},
        .never = {Any<Food>("fruit is spat out",
                            [](auto& food) { return !food.IsCactus() && IsSpatOut(food); }),
                  Any<Food>("the cactus is eaten",
                            [](auto& food) { return food.IsCactus() && IsOnItsWayToBeEaten(food); })},
    });
}

TEST(AnteaterScene, HeldIntoTheBonusStageItPutsItsTongueAwayInBothLanguages) {
    Session session({});
    OpenAt("Letter_32Ju");
    EXPECT_TRUE(session.WaitForScene("Letter_32Ju"));
    while (DragService().isWait) session.Step();
    // The press comes after the drag service has stopped waiting. No release is asked for before
    // the last check, so the bonus stage begins with the animal still held.
    Finger finger(session, 0);
    finger.Press(MainAnimal().object().Position());
    session.Wait(1);
    // Without this the last expectation would also pass for an animal that had never put its
    // tongue out.
    ASSERT_TRUE(MainAnimal().selfAnim->IsHolding("ShowTongue"));

    LetterEaterController::instance->StartLetterEater();
    session.Wait(3);
    // The finger has not been lifted, so it is the start of the bonus stage that has to end the
    // hold.
    EXPECT_FALSE(MainAnimal().selfAnim->IsHolding("ShowTongue"));
}

}  // namespace

}  // namespace zimblora
