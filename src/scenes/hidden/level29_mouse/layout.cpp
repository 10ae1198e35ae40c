/*
 * Puts together the mouse level, with crockery over mostly food and sometimes a beetle, a bonus
 * stage and a swaying lamp.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level29_mouse/level29.h"

namespace zimblora {

void BuildLevel29() {
    // The images item_1 and food_1 are only provisional, as GenerateRnd and GenerateRndItem draw
    // others.
    BuildHiddenLevel({
        .general = Plain<Level29_General>(),
        .level = {.animal = Character<Level29_MouseController>({.rig = "mouse", .steps = STEP_SOUND::S3}),
                  .name = {.ru = "МЫШКА"},
                  .hasBonusStage = true},
        .controller = Plain<Level29_ItemController>(),
        .covers = {Cover<Level29_Item>("item_1")},
        .objects = Mostly(HiddenThing<Level29_Food>("food_1"),
                          HiddenAnimal({.rig = "beetle", .offset = Vec2(0, 78)})),
        .coverScale = 0.8f,
    });
    AddSwayingProp({.image = "lamp", .at = {384, 0}});
}

}  // namespace zimblora
