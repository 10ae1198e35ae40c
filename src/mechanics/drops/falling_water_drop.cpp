/*
 * Takes a drop from its landing to its dripping off. Once landed it turns round and squashes, then
 * flows along flowPath or, without a path that leads down, falls straight out of view. The flow
 * ends where the path ends or begins to rise, and by default DropAway follows. Below the view the
 * drop returns to beginPos before it reports that it has left, so that it can fall again.
 */
#include "mechanics/drops/falling_water_drop.h"

#include "framework/audio/audio_controller.h"
#include "framework/util/useful_features.h"
#include "mechanics/drops/falling_water_deformation.h"

namespace zimblora {

void FallingWaterDrop::OnStartFallBegin() { DestroyIfDone(); }

void FallingWaterDrop::OnStartFallComplete() {
    // The base version stops the object's tweens, so it has to run before the squash and the flow
    // are started.
    FallingItems::OnStartFallComplete();
    SetImgRound();
    Audio().PlaySoundEffect(SOUND_TYPE::WATER);
    flowPath ? Flow() : DropAway();
}

void FallingWaterDrop::SetImgRound() {
    selfSprite->SetImage(strTextureImgRound);
    Deformation();
}

void FallingWaterDrop::Deformation() {
    FallingWaterDeformation::Squash(object(), {this, &FallingWaterDrop::OnDeformationComplete});
}

void FallingWaterDrop::Flow() {
    const float progress =
        UsefulFeatures::GetBezierCurveProgressByPoint(*flowPath, object().Position(), 0, 0.01f);
    if (!IsCantFlow(progress)) return DropAway();
    // Only the rest of the path is timed: from progress 0.25 on a path 900 long at speed 1800, it
    // takes 900 / 1800 * 0.75 = 0.375 seconds.
    const float time = UsefulFeatures::GetBezierCurveLength(*flowPath) / speedDropFlow * (1 - progress);
    tween::ValueTo(object(), {.from = progress,
                              .to = 1,
                              .time = time,
                              .delay = dropStayDelay,
                              .onStart = "OnFlowStart",
                              .onUpdate = "OnByPathMoveUpdate",
                              .onComplete = "OnFlowComplete"});
}

bool FallingWaterDrop::IsCantFlow(float curProgress) const {
    // Compares the drop's height with a point slightly further along. A level stretch does not
    // count as downhill.
    return flowPath && flowPath->GetPointAt(curProgress + 0.001f).y < object().Y();
}

void FallingWaterDrop::OnByPathMoveUpdate(float progress) {
    constexpr float kLevel = 0.01f;  // a rise this small is rounding
    const Vec2 point = flowPath->GetPointAt(progress);
    if (point.y <= object().Y() + kLevel) return object().SetXY(point);
    // The flow is stopped before OnFlowComplete, which by default starts the tween for dripping
    // off. Stopping afterwards would end that one too.
    tween::Stop(object());
    OnFlowComplete();
}

void FallingWaterDrop::DropAway() {
    const Vec3 below{object().X(), View().bottom() - selfSprite->Size().y, pointFallPosGO->Z()};
    StartFall(speedDrop, dropStayDelay, below, "OnDropAwayStart", "OnFallDownObjectComplete");
}

void FallingWaterDrop::OnFallDownObjectComplete() {
    object().SetPosition(beginPos);
    FallingItems::OnFallDownObjectComplete();
}

}  // namespace zimblora
