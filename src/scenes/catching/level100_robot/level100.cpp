/*
 * Ties the lamps to the buttons by colour. When the pixel drops a button, the lamp of that colour
 * is let down, and each touch of the button then switches the lamp and rings a bell. Both go
 * through Level100_General, which does nothing for a colour that has no lamp.
 */
#include "scenes/catching/level100_robot/level100.h"

#include "framework/util/text.h"
#include "framework/util/useful_features.h"

namespace zimblora {
namespace {

constexpr float kLampGap = 20;
constexpr float kLampTravel = 0.75f;  // in its own heights

}  // namespace

void Level100_General::LampShow(LAMP_COLOR color) {
    if (Level100_Lamp* lamp = FindLamp(color)) lamp->Show();
}

void Level100_General::LampSwich(LAMP_COLOR color) {
    if (Level100_Lamp* lamp = FindLamp(color)) lamp->Switch();
}

Level100_Lamp* Level100_General::FindLamp(LAMP_COLOR color) const {
    const auto lamp =
        std::ranges::find_if(list_Lamp, [color](const auto& each) { return each->selfColor == color; });
    return lamp == list_Lamp.end() ? nullptr : lamp->get();
}

CatchingAnimalItem* Level100_PixelController::DropItem() {
    auto* button = dynamic_cast<Level100_Button*>(CatchingLittleAnimal::DropItem());
    // Null covers both no item and an item of another type; no lamp is shown and the list stays
    // whole.
    if (!button) return nullptr;
    Level<Level100_General>().LampShow(button->selfColor);
    prefab_ItemsList.erase(prefab_ItemsList.begin() + prevItemsPrefabId);  // each colour comes once
    return button;
}

void Level100_Button::OnTouch() {
    Level<Level100_General>().LampSwich(selfColor);
    Audio().PlaySoundEffect(SOUND_TYPE::BELL);
}

void Level100_Lamp::OnBegin() {
    // Set before measuring, as the place in the row depends on the picture's size.
    selfSprite->SetImage("lamp_off");
    const Vec2 size = selfSprite->Bounds().size;
    // Four lamps stand at -1.5, -0.5, 0.5 and 1.5 steps, so the row is centred. With lamps 100
    // wide a step is 120, and the first is 180 left of the middle.
    const float stepsFromMiddle = static_cast<float>(selfColor) - (kCount - 1) / 2.f;
    object().SetXY({View().center().x + stepsFromMiddle * (size.x + kLampGap), View().top() - size.y / 2});
}

// It is let down on its cord, into the view.
void Level100_Lamp::Show() {
    object().SetParent(&LetterPicture());
    // A lamp 200 high comes down by 150, running slightly past that before it settles.
    tween::MoveBy(object(),
                  {.y = -kLampTravel * selfSprite->Bounds().size.y, .time = 0.5f, .ease = Ease::easeOutBack});
}

void Level100_Lamp::Switch() {
    // The picture is chosen from the state before the flip: an unlit blue lamp, colour 2, gets
    // lamp_3.
    selfSprite->SetImage(isLight ? "lamp_off" : Numbered("lamp_", static_cast<int>(selfColor) + 1));
    isLight = !isLight;
}

}  // namespace zimblora
