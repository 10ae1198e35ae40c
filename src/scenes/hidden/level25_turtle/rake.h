#pragma once

#include <array>

#include "mechanics/animals/animals_step.h"
#include "mechanics/hidden/hidden_figure.h"

namespace zimblora {

// One furrow. It fades in the first time that it is laid.
class Level25_RakeStrip final : public AnimalsStep {
    void OnBegin() override;
};

// On each tap it goes to a spot nearby, rakes three furrows and comes back.
class Level25_Rake final : public HiddenFigure {
public:
    Ref<ObjectPoolController> script_ObjectPoolController;  // of furrows

    void OnTap() override;
    HEARS(HiddenFigure, Play, Complete)

private:
    void GenerateRndItem() override;
    virtual void OnAnimalsUserDelegate(const std::string& tag);
    void SetPos(Vec2 place, float angle, const char* onComplete);
    void Play() { selfAnim->Play("Play"); }
    void LayRow();
    void Complete();

    bool isUsed = false;  // it is raking
    Vec2 startPos{};
    float startAngle = 0;
    std::array<Ref<Level25_RakeStrip>, 3> arrayRakeStrip;  // the last row
};

}  // namespace zimblora
