#include "mechanics/layout/hidden_layout.h"
#include "mechanics/scenery/scenery.h"
#include "scenes/hidden/level12_koala/level12.h"

namespace zimblora {

void BuildLevel12() {
    const auto stone = Plain<Level12_Stone>(
        [](Level12_Stone& made) { made.bangAnim = BoneAnimation::AddTo(made.object(), {.rig = "stone"}); });
    BuildHiddenLevel({
        .general = Plain<Level12_General>(),
        .level = {.animal = Character<Level12_KoalaController>({.rig = "koala", .steps = STEP_SOUND::S2}),
                  .name = {.en = "KOALA", .ru = "КОАЛА"}},
        .controller = Plain<Level12_LeafController>(),
        .covers = Covers<Level12_Leaf>("leaf_", 3),
        .objects = Mostly(stone, HiddenAnimal({.rig = "lizard"})),
        .objectCount = {6, 7},  // the gems stay, and more would hide the letter
    });
    // Drifting clouds would cross in front of the trees.
    AddProp({.image = "cloud_2", .at = {390, 110}, .depth = 9});
    AddSwayingProp({.image = "branch", .at = {150, 30}});
    AddSwayingProp({.image = "branch", .at = {620, 36}, .isMirrored = true});
}

}  // namespace zimblora
