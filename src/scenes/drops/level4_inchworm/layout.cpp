#include "mechanics/layout/drops_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/drops/level4_inchworm/level4.h"

namespace zimblora {

void BuildLevel4() {
    BuildDropsLevel({
        .general = Plain<Level4_General>(),
        .level = {.animal = Character<Level4_InchwormController>({.rig = "inchworm"}),
                  .name = {.ru = "ГУСЕНИЦА"}},
        .controller = Plain<Level4_BiteController>(),
        // These drops cannot be caught and only show the way, so they need not linger.
        .drop = Drop<Level4_Water>({.restTime = 1.1f}),
        .step = Plain<Level4_EatPoint>(),
        .spacing = 120,
    });
    AddSwayingProp({.image = "plums", .at = {520, 58}});
    AddFallingLeaves();
    AddButterfly();
}

}  // namespace zimblora
