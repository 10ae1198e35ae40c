#pragma once

#include "mechanics/motion/particles.h"

namespace zimblora {

// An air bubble that wobbles as it rises.
class SeaWaterBubble : public ParticlesItem {
public:
    float scaleUp = 1;
    float scaleDown = 0.85f;

    // Out through the top of the view, and back to the pool.
    void StartMove() override;
    void StartMove(Vec3 moveTo, float speed, int scaleType, const std::string& strComplete);

    void OnCreate() override { startScale = selfSprite->scale; }
    HEARS(ParticlesItem, UpdateScaleX, UpdateScaleY, ScaleXUp, ScaleXDown, ScaleYUp, ScaleYDown)

private:
    void RndScaleSize(int scaleType);
    void RndScaleAnim();
    void Scale(float from, float to, Ease ease, const char* onUpdate, const char* onComplete);
    void ScaleXUp() { Scale(scaleDown, scaleUp, Ease::easeInSine, "UpdateScaleX", "ScaleXDown"); }
    void ScaleXDown() { Scale(scaleUp, scaleDown, Ease::easeOutSine, "UpdateScaleX", "ScaleXUp"); }
    void ScaleYUp() { Scale(scaleDown, scaleUp, Ease::easeInSine, "UpdateScaleY", "ScaleYDown"); }
    void ScaleYDown() { Scale(scaleUp, scaleDown, Ease::easeOutSine, "UpdateScaleY", "ScaleYUp"); }
    void UpdateScaleX(float scale) { object().SetScaleX(scale); }
    void UpdateScaleY(float scale) { object().SetScaleY(scale); }

    Vec2 startScale{1};
    float time = 1;  // of half a wobble
};

}  // namespace zimblora
