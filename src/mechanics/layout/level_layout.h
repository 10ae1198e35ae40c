#pragma once

#include "framework/config/level_table.h"
#include "framework/hud/text_counter_controller.h"
#include "framework/level/games_general.h"
#include "mechanics/layout/letter_layout.h"
#include "mechanics/layout/templates.h"

namespace zimblora {

// What every level has. Its background, atlas and letter follow from the scene's name.
struct LevelLayout {
    // The animal's, as it is spelled; a backslash ends a line. A digit spells its own name instead.
    struct Name {
        std::string en;
        std::string ru;
    };

    Template<AnimalsAnimationGeneral> animal;
    Name name;
    Template<AnimalsStep> footprint;          // by default "footprint", if the drawing marks its feet
    Template<TextCounterController> counter;  // shown from the start, with "counter_icon" as its one child
    bool hasBonusStage = false;
    Vec2 start{-20, -350};
    float playScale = 0.85f;
};

// A level that is being built, for its scene to add to.
struct BuiltLevel {
    GamesGeneral& general;
    AnimalsAnimationGeneral& animal;
    BuiltLetter letter;
};

// The level table's row for the running scene.
const GameSceneController& SceneRecord();

// What the builders of the four games start with.
BuiltLevel BuildLevel(const LevelLayout& layout, const Template<GamesGeneral>& general,
                      const Template<LettersController>& picture);
void AddHelpHand(GamesGeneral& general);

}  // namespace zimblora
