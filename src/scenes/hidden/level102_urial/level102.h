#pragma once

#include "mechanics/hidden/falling_hiden_controller.h"
#include "mechanics/hidden/falling_hiden_general.h"

namespace zimblora {

// High in the mountains the urial turns over stones, and the seeds under them grow into flowers.

class Level102_General final : public FallingHidenGeneral {
    void OnHidenObjectShowComplete(FallingHidenObject& found) override { found.AwaitTap(); }
};

class Level102_UrealController final : public AnimalsAnimationGeneral {};
class Level102_StoneController final : public FallingHidenController {};

class Level102_Stone final : public FallingHidenItem {
    void GenerateRnd() override;
};

class Level102_Seed final : public FallingHidenObjectStatic {
public:
    Ref<BoneAnimation> flowerAnim;

    void OnTap() override;
    void HideSeed();

    void OnBegin() override;

private:
    void GenerateRndItem() override;
    void OnFlowerUserDelegate(const std::string& tag);

    static inline int flowerCount = 0;  // over all visits
    int rndColor = 1;
    int floverId = 0;
};

}  // namespace zimblora
