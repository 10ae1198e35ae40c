#pragma once

#include "framework/touch/touchable_item.h"

namespace zimblora {

// A level's tile.
class MainMenu_GameButton final : public touchableItem {
public:
    Ref<Sprite> selfSprite;
    std::vector<std::shared_ptr<const Atlas>> atlasArr;

    // The level's position in the current language. Setting it chooses the picture.
    int ButtonId() const { return buttonId; }
    void SetButtonId(int id);

private:
    int buttonId = 0;
};

}  // namespace zimblora
