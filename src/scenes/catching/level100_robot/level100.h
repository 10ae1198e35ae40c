#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The robot chases a pixel. It drops four coloured buttons, and each switches the lamp of its colour.

class Level100_Lamp;

class Level100_General final : public LevelGeneralCatching {
public:
    enum class LAMP_COLOR { yelow, green, blue, red };

    std::vector<Ref<Level100_Lamp>> list_Lamp;

    void LampShow(LAMP_COLOR color);
    void LampSwich(LAMP_COLOR color);

private:
    void OnCustomInit() override { isRemoveWatchObjectWhetTouch = false; }
    Level100_Lamp* FindLamp(LAMP_COLOR color) const;
};

class Level100_RobotController final : public AnimalsAnimationGeneral {};

class Level100_PixelController final : public CatchingLittleAnimal {
    CatchingAnimalItem* DropItem() override;
    void VoiceCatchPlay() override {}
};

class Level100_Button final : public CatchingAnimalItem {
public:
    Level100_General::LAMP_COLOR selfColor{};

private:
    void OnTouch() override;
};

// One of a row that hangs from the top of the view.
class Level100_Lamp final : public Behaviour {
public:
    static constexpr int kCount = 4;

    Ref<Sprite> selfSprite;
    Level100_General::LAMP_COLOR selfColor{};

    void Show();
    void Switch();

    void OnBegin() override;

private:
    bool isLight = false;
};

}  // namespace zimblora
