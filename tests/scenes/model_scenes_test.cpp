#include "framework/hud/text_counter_controller.h"
#include "mechanics/patterns/letter_cover.h"
#include "scenes/catching/level13_fox/egg.h"
#include "scenes/catching/level13_fox/level13.h"
#include "scenes/hidden/level2_squirrel/level2.h"
#include "scenes/thief/level5_dalmatian/level5.h"
#include "support/sights.h"

namespace zimblora {
namespace {

float Painted() {
    return LetterPicture().GetAllInTree<LetterCover>(SceneObject::Include::inactive).front()->Painted();
}

TEST(FoxScene, EachEggIsCountedOnceAsItsChickHatchesInBothLanguages) {
    ExpectInPlay({
        .scene = "Letter_13L",
        .seen = {Any<Level13_ChickenController>("the hen is pushed",
                                                [](auto& hen) {
                                                    return hen.IsOnPath() && !hen.IsJumping() &&
                                                           hen.selfAnim->IsPlaying("Move") && Painted() > 0;
                                                }),
                 Any<Level13_Egg>("an egg is cracked",
                                  [](auto& egg) { return egg.selfSprite->Image() == "egg_2"; }),
                 Any<Level13_LittleChickenController>(
                     "a chick flies", [](auto& chick) { return chick.selfAnim->IsPlaying("Fly"); }),
                 Heard("catch_chiken")},
        .never = {{"the counter differs from the chicks",
                   [](const Session&) {
                       return LetterPicture().IsActive() &&
                              TextCounterController::instance->Count() !=
                                  std::ssize(engine().world.FindActive<Level13_LittleChickenController>());
                   }}},
    });
}

TEST(DalmatianScene, TheftsPaintNothingAndTheLevelIsStillWonInBothLanguages) {
    const auto bites = [](const Session& session) {
        return std::ranges::count_if(session.clips,
                                     [](auto& clip) { return clip.starts_with("Sounds/Effects/eat_"); });
    };
    ExpectInPlay({
        .scene = "Letter_5D",
        .seen = {{"two thefts leave the letter white",
                  [&](const Session& session) { return bites(session) >= 2 && Painted() == 0; }},
                 Any<Level5_DogController>(
                     "the dog is sad", [](auto& dog) { return dog.SelfFaceStatus() == FACE_STATUS::sad; })},
    });
}

TEST(SquirrelScene, AnInsectPeeksAndFoodIsEaten) {
    ExpectInPlay({
        .scene = "Letter_2B",
        .seen = {Any<Level2_Leaf>("an insect peeks out", [](auto& leaf) { return bool(leaf.helpObject); }),
                 Any<TutorialObject>("the hand"),
                 Any<Level2_Insect>("an insect runs off",
                                    [](auto& insect) { return std::abs(insect.object().X()) > 384; }),
                 Heard("Effects/eat_")},
        .never = {Heard("Effects/khh")},
    });
}

}  // namespace

}  // namespace zimblora
