/*
 * Gives the menu tests a running game with the real menu and loading scenes, and finds things on
 * the screen for them. The Place methods turn a button or an answer into a point, which the tests
 * then tap. They need the bar or the parent lock to be active, as the result of Find is used
 * unchecked.
 */
#pragma once

#include "framework/config/level_table.h"
#include "framework/flow/loading_general.h"
#include "menu/layout.h"
#include "menu/main_menu_general.h"
#include "support/test_game.h"

namespace zimblora {

// The game at its menu, just faded in. The levels are empty scenes.
class MenuGame : public TestGame {
public:
    using BUTTON_TYPE = MainMenu_FunctionalButton::BUTTON_TYPE;

    explicit MenuGame(const Options& options = {}) : TestGame(Scenes(), options) { Run(1); }

    template <class T>
    static T* Find() {
        // Returns the first active match, or null when there is none.
        const auto all = engine().world.FindActive<T>();
        return all.empty() ? nullptr : all.front();
    }
    static Vec2 PlaceOf(BUTTON_TYPE type) {
        return Find<MainMenu_ButtonsController>()->GetButtonByType(type)->object().Position();
    }
    static int RightAnswer() {
        const std::string& sum = Find<PopUp_ParentLock>()->sampleTxt->text;
        // The sum has the form "3+4", so its digits stand at 0 and 2; this holds while both
        // addends have one digit.
        return (sum[0] - '0') + (sum[2] - '0');
    }
    static Vec2 PlaceOfAnswer(int number) {
        // Answers count from 1 and the array from 0.
        return Find<PopUp_ParentLock>()->numBtnArr[number - 1]->object().Position();
    }

    void Arrive() {
        engine().scenes.Load(kMainMenuScene);
        Run(1);
    }
    // Waits for whatever slides after the tap.
    void Click(Vec2 point) {
        Tap(point);
        Run(1.2f);
    }

private:
    static std::vector<SceneEntry> Scenes() {
        std::vector<SceneEntry> scenes{{kMainMenuScene, BuildMainMenuScene},
                                       {kLoadingScene, BuildLoadingScene}};
        // The levels keep their real names, so a test can tell which one a tile has started.
        for (const auto& level : LevelTable()) scenes.push_back({level.SceneName(), [] {}});
        return scenes;
    }
};

}  // namespace zimblora
