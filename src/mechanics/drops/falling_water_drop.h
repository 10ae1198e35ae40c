#pragma once

#include "mechanics/falling/falling_items.h"

namespace zimblora {

// A drop: it lands, rests, flows down its stroke as far as that leads downhill, and drips off.
class FallingWaterDrop : public FallingItems {
public:
    std::string strTextureImgDrop = "water_1";
    std::string strTextureImgRound = "water_2";
    float speedDrop = 450;       // dripping off
    float speedDropFlow = 1800;  // along the path
    float speedFlow = 80;        // straight to a position
    float dropStayDelay = 2;     // before it flows, and before it drips
    Ref<BezierPath> flowPath;

    void Flow();
    void Flow(Vec3 pos) { StartFall(speedFlow, dropStayDelay, pos, "OnFlowStart", "OnFlowComplete"); }
    void DropAway();
    // True when the path leads downhill from there, so that the drop can flow.
    bool IsCantFlow(float curProgress) const;
    void Scale(TweenOptions options) { tween::ScaleTo(selfSprite->object(), std::move(options)); }

    void OnDispose() override { OnItemDestroy(*this); }
    HEARS(FallingItems, OnDropAwayStart, OnFlowStart, OnFlowComplete, OnByPathMoveUpdate)

protected:
    void OnStartFallBegin() override;
    void OnStartFallComplete() override;
    void OnFallDownObjectComplete() override;

    virtual void SetImgDrop() { selfSprite->SetImage(strTextureImgDrop); }
    virtual void SetImgRound();
    virtual void OnDeformationComplete() {}
    virtual void OnDropAwayStart() { SetImgDrop(); }
    virtual void OnFlowStart() { SetImgDrop(); }
    virtual void OnFlowComplete() { DropAway(); }

private:
    void Deformation();
    void OnByPathMoveUpdate(float progress);
};

}  // namespace zimblora
