/*
 * Describes the fish's level for BuildCatchingLevel, then fills the sea with bubbles, passing fish
 * and weeds. Each fish picture gets a lane of its own.
 */
#include "mechanics/layout/catching_layout.h"
#include "mechanics/scenery/scenery.h"
#include "mechanics/scenery/sea_animals_step.h"
#include "scenes/catching/level18_xrayfish/level18.h"

namespace zimblora {

void BuildLevel18() {
    // One kind of item is enough for all the starfish: star_1 is a start, and the worm sets the
    // picture anew at each drop.
    BuildCatchingLevel({
        .general = Plain<Level18_General>(),
        .level = {.animal = Character<Level18_FishController>({.rig = "xrayfish"}),
                  .name = {.en = "X-RAY\\FISH", .ru = "РЫБА"},
                  .footprint = SeaFootprint()},
        .chased = Character<Level18_WormController>({.rig = "worm"}),
        .items = {DroppedItem<Level18_StarItem>({.image = "star_1", .hop = {-160, 50}})},
    });
    AddBubbles();
    AddFishLanes({.image = "fish_1", .lanes = {150}});
    AddFishLanes({.image = "fish_2", .lanes = {430}});
    AddFishLanes({.image = "fish_3", .lanes = {700}});
    AddSwayingProp({.image = "weed", .at = {126, 900}});
    AddSwayingProp({.image = "weed", .at = {672, 890}, .isMirrored = true});
}

}  // namespace zimblora
