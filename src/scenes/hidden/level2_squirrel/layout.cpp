/*
 * Puts together the squirrel level, with leaves over food and two sorts of insects, and adds
 * clouds and rain.
 */
#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level2_squirrel/level2.h"

namespace zimblora {

void BuildLevel2() {
    // Level2_General asks for a find by its hidenType, stat for food and dinam for insects, so the
    // objects must include both kinds.
    BuildHiddenLevel({
        .general = Plain<Level2_General>(),
        .level = {.animal = Character<Level2_SquirrelController>(
                      {.rig = "squirrel",
                       .offset = Vec2(30, 0),
                       .steps = STEP_SOUND::S3}),  // the tail reaches far left
                  .name = {.en = "SQUIRREL", .ru = "БЕЛКА"}},
        .controller = Plain<Level2_LeafController>(),
        .covers = {Cover<Level2_Leaf>("leaf_1")},
        .objects = {HiddenThing<Level2_Item>("item_1"), HiddenAnimal<Level2_Insect>({.rig = "little_ant"}),
                    HiddenAnimal<Level2_Insect>({.rig = "little_ladybird", .offset = Vec2(0, 78)})},
    });
    AddClouds();
    // These values govern how many drops there are and how often they come. The size, speed and
    // slant of a drop are set in Level2_RainDrop::StartMove.
    AddParticles<Level2_RainDrop>({.image = "rain_drop",
                                   .zoom = 2,
                                   .firstCount = {12, 16},
                                   .count = {2, 4},
                                   .interval = {0.8f, 1.2f},
                                   .border = {1.5f, 2.4f}});
}

}  // namespace zimblora
