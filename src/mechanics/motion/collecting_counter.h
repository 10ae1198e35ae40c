#pragma once

#include "framework/hud/text_counter_controller.h"

namespace zimblora {

// A counter that things fly into. Each counts when it arrives.
class CollectingCounter : public TextCounterController {
public:
    using TextCounterController::IncreaseCount;
    void IncreaseCount(SceneObject& counted);

    HEARS(TextCounterController, IncreaseCountComplete)

protected:
    virtual Vec2 Target() const { return object().Position(); }

private:
    void IncreaseCountComplete(SceneObject& counted);
};

}  // namespace zimblora
