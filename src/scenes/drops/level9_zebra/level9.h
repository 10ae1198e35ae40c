#pragma once

#include "mechanics/animals/animals_animation_general.h"
#include "mechanics/drops/falling_drop_controller.h"
#include "mechanics/drops/falling_water_drop.h"
#include "mechanics/falling/falling_general.h"

namespace zimblora {

// The thirsty zebra splashes the drops that fall on the savannah.

class Level9_General final : public FallingGeneral {};
class Level9_ZebraController final : public AnimalsAnimationGeneral {};
class Level9_DropController final : public FallingDropController {};

// Bursts when it is touched while it lies on its point.
class Level9_Water final : public FallingWaterDrop {
public:
    Ref<SceneObject> dropBangGO;  // the splash, inactive until then

    void OnContactBegin(Collider& other) override;

private:
    void SetImgDrop() override;
    void SetImgRound() override;
};

// The splash, which outlives its drop.
class Level9_DropBang : public Behaviour {
public:
    Ref<BoneAnimation> selfAnim;

    void OnBegin() override;

protected:
    virtual void OnUserDelegate(const std::string&) { object().Destroy(); }
};

}  // namespace zimblora
