/*
 * Drives the menu from its opening fade to the start of a level. OnBegin starts the fade, music
 * and voices and fills the scroll list with tiles; a tile's touch events then come back to
 * OnButtonPress and OnButtonClick. An accepted tap stores the level's name, sets isLevelLoad
 * against a second tap and fades the camera, and OnLoadLevel goes to the stored level when the
 * fade is done. The fades call back by method name, so those names must match the ones listed in
 * the class's HEARS.
 */
#include "menu/main_menu_general.h"

#include "framework/audio/audio_controller.h"
#include "framework/config/config_main.h"
#include "framework/flow/camera_fade_controller.h"
#include "framework/flow/loading_general.h"
#include "framework/images/sprite_textures_controller.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr float kRowSlack = 25;  // of the width, beside two tiles
// The digits are the last ten levels, so the list of scenes must hold at least that many.
constexpr int kDigits = 10;

}  // namespace

void MainMenu_General::OnCreate() { SpriteTexturesController::ChangeAllTexturesInScene(); }

void MainMenu_General::OnBegin() {
    // The flag is static and outlives the scene; left set by the last level start, it would block
    // every tap.
    isLevelLoad = false;
    CameraFadeController::CameraFadeOut({.listener = object(), .onComplete = "OnFadeOutComplete"});
    PlayMusic();
    PlaySound();
    CreateScrollItem();
}

void MainMenu_General::PlayMusic() {
    if (ConfigMain::IsPlayMusic()) Audio().FadeMusicIn(MUSIC_TYPE::MAIN_MENU);
}

// The first voice waits for the camera's fade. On the first start the greeting takes that delay
// and leaves 0 for the queued voice; on later visits the queued voice waits itself.
void MainMenu_General::PlaySound() {
    float delay = CameraFadeController::timeCameraFade;
    if (std::exchange(isFirstStart, false))
        Audio().PlayVoice(VOICE_TYPE::MENU_HI, {.delay = std::exchange(delay, 0)});
    Audio().QueueVoice(VOICE_TYPE::MENU_ABC, delay);
}

void MainMenu_General::CreateScrollItem() {
    UIScrollController& list = *script_ScrollController;
    // The list runs from the view's bottom up to the bar, leaving out the same safe-area inset by
    // which the bar is lowered.
    list.rectScrollConteiner = {View().min,
                                View().size - Vec2(0, UsefulFeatures::SafeAres().min.y + kBarHeight)};
    list.SetRectScrollTouch(list.rectScrollConteiner);

    const Vec2 tile =
        prefab_Button.Inspect([](const MainMenu_GameButton& button) { return button.selfSprite->Size(); });
    // Shrinks tiles so that two fit a row, but never enlarges them: 384 wide in a view of 768
    // gives 768 / 793 = 0.97.
    const float fit = std::min(1.f, View().size.x / (2 * tile.x + kRowSlack));
    const int levels = std::ssize(ConfigMain::List_GameScene());
    // An odd alphabet ends with an empty cell, so that the digits start a row.
    const int cells = levels + levels % 2;
    // With 33 letters there are 43 levels and 44 cells: letters fill cells 0 to 32, cell 33 stays
    // empty and digits start at 34, an even index and so a new row.
    list.AddItems(cells, tile * fit);
    list.OnUIScrollEvent = {this, &MainMenu_General::OnUIScrollEvent};

    for (int letter = 0; letter < levels - kDigits; ++letter)
        AddTile(*list.GetItemsList()[letter], letter + 1, fit);
    for (int digit = 0; digit < kDigits; ++digit)
        AddTile(*list.GetItemsList()[cells - kDigits + digit], GameSceneController::kFirstDigit + digit, fit);
}

// The atlases are handed over before the id, because SetButtonId searches them for the picture.
void MainMenu_General::AddTile(UIScrollItem& cell, int id, float fit) {
    MainMenu_GameButton& tile = prefab_Button.Instantiate();
    tile.selfSprite->scale = Vec2(fit * kTileScale);
    cell.SetChildObj(tile.object());
    tile.atlasArr = atlasArr;
    tile.SetButtonId(id);
    SpriteTexturesController::ChangeTexturesAllChild(tile.object());
    tile.OnTouchDown = {this, &MainMenu_General::OnButtonPress};
    tile.OnTouchUp = {this, &MainMenu_General::OnButtonClick};
    // A release outside forgets the press, but only if it belongs to this tile, so another tile's
    // press survives.
    tile.OnTouchUpOutside = {this, [this](SceneObject& left) {
                                 if (pressedTile.Is(left)) pressedTile = nullptr;
                             }};
}

void MainMenu_General::OnFadeOutComplete() {
    if (PopUp_RateApp::IsRateNow()) script_MainMenu_ButtonsController->Rate();
}

// Neither a pop-up nor the top bar is in the way.
bool MainMenu_General::Reaches(Vec2 screenPoint) const {
    return !PopUp_Controller::isPopUpOpen &&
           script_ScrollController->RectScrollTouch().Contains(engine().camera.ScreenToWorld(screenPoint));
}

void MainMenu_General::OnButtonPress(SceneObject& tile) {
    // A press under the bar or a pop-up clears the record, so the release that follows is ignored.
    pressedTile = Reaches(tile.Get<MainMenu_GameButton>()->TouchPosition()) ? &tile : nullptr;
}

// Accepts a tap only if the press was recorded on this tile, the release also reaches the list,
// the list is not scrolling and no level is already starting.
void MainMenu_General::OnButtonClick(SceneObject& tile) {
    if (!pressedTile.Is(tile)) return;
    pressedTile = nullptr;
    const auto& button = *tile.Get<MainMenu_GameButton>();
    if (isLevelLoad || !Reaches(button.UnTouchPosition()) || script_ScrollController->isScrolling) return;
    loadingLevel = ConfigMain::GetGameSceneNameById(button.ButtonId());
    // Checked before the flag is set, so that an id without a scene leaves the menu usable.
    if (loadingLevel.empty()) return;
    isLevelLoad = true;
    engine().resources.ChooseScene(loadingLevel);
    CameraFadeController::CameraFadeIn(object(), "OnLoadLevel", kBlack);
}

void MainMenu_General::OnLoadLevel() {
    log::Info(loadingLevel);
    Loading_General::GoTo(loadingLevel);
}

}  // namespace zimblora
