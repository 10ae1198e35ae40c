#pragma once

#include "platform/engine.h"

namespace zimblora {

// Shrinks a level about the world's origin on screens narrower than 9:16.
class ScaleController final : public Behaviour {
public:
    static constexpr float kDesignAspect = 0.5621951f;
    static inline Ref<ScaleController> instance;

    // 1 on a screen that is wide enough.
    static float ScreenFit() { return std::min(engine().camera.Aspect() / kDesignAspect, 1.f); }

    void Init(const Behaviour& level);
    float ScaleKoeff() const { return scaleKoeff; }
    // The room that the shrinking frees above the level, and below it.
    float OffsetY() const { return offsetY; }

private:
    float scaleKoeff = 1;
    float offsetY = 0;
};

}  // namespace zimblora
