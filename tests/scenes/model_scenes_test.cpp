/*
 * Plays the fox, dalmatian and squirrel scenes and checks how sounds, counters and paint agree
 * with what the animals do. The fox test carries the most state: it adds up flight time and cheeps
 * over a play and compares the two in each frame while the letter shows. Painted gives the fox and
 * dalmatian tests a common measure of progress on the letter.
 */
#include "framework/hud/text_counter_controller.h"
#include "mechanics/motion/move_random_traectory.h"
#include "mechanics/patterns/letter_cover.h"
#include "scenes/catching/level13_fox/egg.h"
#include "scenes/catching/level13_fox/level13.h"
#include "scenes/hidden/level2_squirrel/level2.h"
#include "scenes/thief/level5_dalmatian/level5.h"
#include "support/sights.h"

namespace zimblora {
namespace {

// Inactive covers are included, so the value can be read while the letter is hidden too. At least
// one cover must exist, as the first is taken without a check.
float Painted() {
    return LetterPicture().GetAllInTree<LetterCover>(SceneObject::Include::inactive).front()->Painted();
}

TEST(FoxScene, EachEggIsCountedOnceAsItsChickHatchesInBothLanguages) {
    // Each flying chick cheeps again after 1 to 3 s: once it has flown for t seconds it has cheeped t / 3
    // times at least, not counting a first cheep that may not have started yet, and 1 + t times at most.
    struct Beat {
        double flightTime = 0;  // of all chicks together, while the letter shows
        int cheeps = 0;
        std::size_t clipsHeard = 0;
    } beat;
    Ref<GamesGeneral> level;  // the play that is counted
    const auto cheepsOffBeat = [&](const Session& session) {
        // A new level instance starts the sums afresh, so flight time from one play is not set
        // against the cheeps of another.
        if (!level.Is(Level())) beat = {}, level = Level();
        // The index remembers how far the clips have been read, so a cheep is not counted again in
        // the next frame. This runs before the letter is tested, so sounds heard while it is
        // hidden are counted too.
        for (; beat.clipsHeard < session.clips.size(); ++beat.clipsHeard)
            beat.cheeps += session.clips[beat.clipsHeard].find("Effects/chiken_") != std::string::npos;
        if (!LetterPicture().IsActive()) return false;
        const auto chicks = engine().world.FindActive<Level13_LittleChickenController>();
        const auto flying = std::ranges::count_if(chicks, [](auto* chick) {
            return chick->object().template Get<MoveRandomTraectory>() != nullptr;
        });
        // Two chicks flying through a frame of 1/60 s add 1/30 s together.
        beat.flightTime += flying * session.FrameTime();
        // With 3 chicks and 30 s of flight between them, anything from 7 to 33 cheeps is on the
        // beat: 6 + 3 is less than 10, and 34 is more than 3 + 30.
        return beat.cheeps + flying < beat.flightTime / 3 || beat.cheeps > flying + beat.flightTime;
    };
    ExpectInPlay({
        .scene = "Letter_13L",
        .seen = {Any<Level13_ChickenController>("the hen is pushed",
                                                [](auto& hen) {
                                                    // The paint must already have begun, so a hen that
                                                    // merely moves on her path before that does not
                                                    // count as pushed.
                                                    return hen.IsOnPath() && !hen.IsJumping() &&
                                                           hen.selfAnim->IsPlaying("Move") && Painted() > 0;
                                                }),
                 Any<Level13_Egg>("an egg is cracked",
                                  [](auto& egg) { return egg.selfSprite->Image() == "egg_2"; }),
                 Any<Level13_LittleChickenController>(
                     "a chick flies", [](auto& chick) { return chick.selfAnim->IsPlaying("Fly"); }),
                 Heard("catch_chiken"), Heard("Effects/chiken_")},
        .never = {{"the chicks cheep off the beat", cheepsOffBeat},
                  {"the counter differs from the chicks",
                   [](const Session&) {
                       // The counter is compared with the active chicks, not with the eggs, so an
                       // egg that is merely cracked must not raise it.
                       return LetterPicture().IsActive() &&
                              TextCounterController::instance->Count() !=
                                  std::ssize(engine().world.FindActive<Level13_LittleChickenController>());
                   }}},
    });
}

TEST(DalmatianScene, TheftsPaintNothingAndTheLevelIsStillWonInBothLanguages) {
    // Thefts are counted by their eating sounds, which stay in the session's list after the food
    // is gone.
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
