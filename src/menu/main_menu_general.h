#pragma once

#include "menu/main_menu_buttons_controller.h"
#include "menu/main_menu_game_button.h"
#include "menu/scroll/ui_scroll_controller.h"

namespace zimblora {

// The menu: it greets the child, lists a tile for each level and starts the one that is tapped.
class MainMenu_General final : public Behaviour {
public:
    static constexpr float kBarHeight = 125;
    static constexpr float kTileScale = 0.5f;  // of a tile's sprite, where there is room

    Ref<UIScrollController> script_ScrollController;
    Ref<MainMenu_ButtonsController> script_MainMenu_ButtonsController;
    Template<MainMenu_GameButton> prefab_Button;
    std::vector<std::shared_ptr<const Atlas>> atlasArr;
    static inline bool isLevelLoad = false;

    void OnCreate() override;
    void OnBegin() override;
    HEARS(Behaviour, OnFadeOutComplete, OnLoadLevel)

private:
    void PlayMusic();
    void PlaySound();
    void CreateScrollItem();
    void AddTile(UIScrollItem& cell, int id, float fit);
    void OnFadeOutComplete();
    bool Reaches(Vec2 screenPoint) const;
    void OnButtonPress(SceneObject& tile);
    void OnButtonClick(SceneObject& tile);
    void OnLoadLevel();
    void OnUIScrollEvent(UIScrollController::UISCROLL_EVENT) {}

    std::string loadingLevel;
    static inline bool isFirstStart = true;
    Ref<SceneObject> pressedTile;  // a tap begins and ends on the same tile
};

}  // namespace zimblora
