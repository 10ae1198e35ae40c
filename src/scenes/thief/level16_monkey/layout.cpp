/*
 * Builds the monkey's scene with a single thief, the giraffe, then hangs two swaying lianas and
 * adds falling leaves. ReachWithMouth is handed over with the thief's rig and adjusts the
 * giraffe's collider and turning.
 */
#include "mechanics/layout/thief_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/thief/level16_monkey/giraffe.h"
#include "scenes/thief/level16_monkey/level16.h"

namespace zimblora {
namespace {

void ReachWithMouth(Level16_GirafeController& giraffe) {
    // The collider covers just the rig's Mouth marker, so the long neck does not count as
    // touching. The marker must exist under this name in the giraffe's art.
    giraffe.object().Get<Collider>()->area = giraffe.selfAnim->MarkerArea("Mouth");
    giraffe.isChangeDirection = false;  // it backs out the way it came
}

}  // namespace

void BuildLevel16() {
    BuildThiefLevel({
        .general = Plain<Level16_General>(),
        .level = {.animal = Character<Level16_MonkeyController>({.rig = "monkey", .steps = STEP_SOUND::S1}),
                  .name = {.en = "MONKEY", .ru = "ОБЕЗЬЯНА"},
                  .hasBonusStage = true},
        .controller = Plain<Level16_FoodsController>(),
        .food = Food<Level16_Food>("item_1"),
        .thieves = {Thief<Level16_GirafeController>({.rig = "giraffe"}, ReachWithMouth)},
        .spacing = 175,
    });
    AddSwayingProp({.image = "liana_1", .at = {112, 90}});
    AddSwayingProp({.image = "liana_2", .at = {640, 50}});
    AddFallingLeaves();
}

}  // namespace zimblora
