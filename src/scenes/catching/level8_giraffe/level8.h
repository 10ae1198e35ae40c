#pragma once

#include "mechanics/catching/level_general_catching.h"

namespace zimblora {

// The giraffe chases a ball over a summer meadow, and every bounce is counted.

class Level8_General final : public LevelGeneralCatching {};

class Level8_GiraffeController final : public AnimalsAnimationGeneral {};

// It rolls where the others walk.
class Level8_BallController final : public CatchingLittleAnimal {
public:
    SceneObject& BallGO();
    bool Move() override;

private:
    void RotateBall();
    void Jump() override;
    void OnByPathMoveUpdate(float progress) override;
    void OnAnimalsUserDelegate(const std::string& tag) override;
    void VoiceCatchPlay() override;

    Ref<SceneObject> ballGO;
};

}  // namespace zimblora
