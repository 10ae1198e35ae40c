/*
 * Gives a tile the picture for its id and language, taken from the first of its atlases that has
 * it, so atlasArr must be filled before SetButtonId.
 */
#include "menu/main_menu_game_button.h"

#include "framework/config/config_main.h"

namespace zimblora {

void MainMenu_GameButton::SetButtonId(int id) {
    buttonId = id;
    const std::string suffix = "-" + ConfigMain::CurrentLanguage();
    const std::string image = std::to_string(id) + suffix;
    const auto atlas =
        std::ranges::find_if(atlasArr, [&](const auto& each) { return each->FindImage(image) != nullptr; });
    // Without a match the tile shows level 1's picture from the atlas it already has.
    if (atlas == atlasArr.end()) return selfSprite->SetImage("1" + suffix);
    selfSprite->SetAtlas(*atlas);
    selfSprite->SetImage(image);
}

}  // namespace zimblora
