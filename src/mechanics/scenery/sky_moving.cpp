/*
 * Moves a list of clouds sideways by a fixed step each frame and wraps them round the background.
 * One direction is chosen at the start for the whole sky, while each cloud draws its own speed,
 * and draws a new one whenever it wraps.
 */
#include "mechanics/scenery/sky_moving.h"

#include "framework/util/useful_features.h"

namespace zimblora {

void SkyMoving::OnBegin() {
    const bool isLeft =
        currentDirection == DIRECTION::random ? random::Percent() > 50 : currentDirection == DIRECTION::left;
    direction = isLeft ? -1 : 1;
}

void SkyMoving::OnFrame() {
    for (SkyStruct& cloud : list_Skys) {
        // A speed of 0 means not drawn yet. Drawing it here rather than in OnBegin also serves
        // clouds added to the list later.
        if (cloud.speedCurrent == 0) InitStartSpeed(cloud);
        SceneObject& drifting = cloud.skySprite->object();
        drifting.SetX(drifting.X() + cloud.speedCurrent);
        CheckCorner(cloud);
    }
}

void SkyMoving::InitStartSpeed(SkyStruct& cloud) const {
    cloud.speedCurrent = random::Float(cloud.speedRange) * static_cast<float>(direction);
}

void SkyMoving::CheckCorner(SkyStruct& cloud) const {
    const Texture* sky = script_PlaneTextureController->UsesTexture();
    // Without a texture there is no width to wrap at, so the cloud just drifts on.
    if (!sky) return;
    SceneObject& drifting = cloud.skySprite->object();
    const float middle = script_PlaneTextureController->object().X();
    const float reach = std::floor(sky->Size().x / 2);
    const float width = cloud.skySprite->Size().x;
    const float offset = drifting.X() - middle;
    if (std::abs(offset) <= reach + width) return;
    // With a sky 768 wide and a cloud 100 wide, a cloud past 484 on the right is put at -434, its
    // edge touching the sky's. That is inside the limit of 484, so it is not sent straight back on
    // the next frame.
    drifting.SetX(middle - Sign(offset) * (reach + width / 2));
    InitStartSpeed(cloud);
}

}  // namespace zimblora
