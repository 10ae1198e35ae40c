/*
 * Builds the robot's level: its two characters, a button and a hanging lamp for each colour, and a
 * pair of turning gears. Buttons and lamps are made apart and share nothing but a colour; the
 * lamps go into the general's list_Lamp, where a button's colour later finds its lamp.
 */
#include "framework/util/text.h"
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/catching/level100_robot/level100.h"

namespace zimblora {
namespace {

using LAMP_COLOR = Level100_General::LAMP_COLOR;

constexpr float kLampZoom = 0.85f;  // so that a lamp that is let down stays clear of the digit
constexpr float kLampDepth = 1;

Template<Level100_Button> Button(LAMP_COLOR color) {
    // Pictures count from 1 and colours from 0: yelow takes button_1 and red button_4.
    return DroppedItem<Level100_Button>(
        {.image = Numbered("button_", static_cast<int>(color) + 1), .hop = {-120, -20}},
        [color](Level100_Button& button) { button.selfColor = color; });
}

void HangLamps(Level100_General& general) {
    // The index becomes the lamp's colour, so kCount has to equal the number of LAMP_COLOR values.
    for (int color = 0; color < Level100_Lamp::kCount; ++color) {
        // All the lamps start at the same place; each finds its own in the row in OnBegin, from
        // its colour.
        SceneObject& root = general.object().AddChild("Lamp", {0, 0, kLampDepth});
        AddSprite(root.AddChild("Cord", {0, 0, 0.01f}), {.image = "lamp_cord", .zoom = kLampZoom});
        auto& lamp = root.Add<Level100_Lamp>();
        lamp.selfSprite = AddSprite(root, {.image = "lamp_off", .zoom = kLampZoom});
        lamp.selfColor = static_cast<LAMP_COLOR>(color);
        general.list_Lamp.emplace_back(lamp);
    }
}

}  // namespace

void BuildLevel100() {
    using enum LAMP_COLOR;
    BuildCatchingLevel({
        .general = Plain<Level100_General>(HangLamps),
        .level = {.animal = Character<Level100_RobotController>({.rig = "robot", .steps = STEP_SOUND::S3}),
                  .start = {-20, -360}},
        .chased = Character<Level100_PixelController>({.rig = "pixel", .zoom = 0.85f}),
        .items = {Button(yelow), Button(green), Button(blue), Button(red)},
    });
    // The cogs mesh, so they turn opposite ways, each at the pace of its ten or seven teeth.
    AddTurningProp({.image = "gear_1", .at = {632, 236}}, 10);
    // Linear, since easing would change the speed within each turn and put the teeth out of step.
    tween::RotateBy(AddProp({.image = "gear_2", .at = {568, 192}}).object(),
                    {.z = 1, .time = 7, .ease = Ease::linear, .loop = Loop::loop});
}

}  // namespace zimblora
