#pragma once

#include "platform/engine.h"

namespace zimblora {

// The score: a number that pops when it grows.
class TextCounterController : public Behaviour {
public:
    static inline Ref<TextCounterController> instance;

    Ref<TextMesh> script_TextMesh;
    bool isRightPos = false;       // it goes to the top right corner
    bool isHideWhenAwake = false;  // until the bonus stage shows it
    std::vector<Color> list_Color;
    std::vector<Color> list_ColorBorder;  // index for index

    int Count() const { return count; }
    void SetCount(int value);
    void IncreaseCount();
    void ScaleInOut();
    void SetTextColor();
    void HideAllExtraObject();

    void OnCreate() override { instance = this; }
    void OnBegin() override;

private:
    int count = 0;
    int prevColorId = -1;
};

}  // namespace zimblora
