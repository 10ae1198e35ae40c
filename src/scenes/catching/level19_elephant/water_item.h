#pragma once

#include "mechanics/catching/catching_animal_item.h"

namespace zimblora {

// A raindrop that lands with a wobble. At a tap it splashes where it lies, or drips off the view.
class Level19_WaterItem final : public CatchingAnimalItem {
public:
    enum class WATERDROP_TYPE { splashes, fall };

    Ref<BoneAnimation> selfAnim;  // the splash, inactive until the tap
    WATERDROP_TYPE selfType = WATERDROP_TYPE::splashes;

    HEARS(CatchingAnimalItem, OnFallDown)

private:
    void SetStartPosition() override;
    void OnStartPositionComplete() override;
    void OnDeformationComplete() {}
    void OnTouch() override;
    void FallDown();
    void OnFallDown() { OnUserDelegate({}); }
    void SplashesAnim();
    void OnUserDelegate(const std::string&) { object().Destroy(); }
};

}  // namespace zimblora
