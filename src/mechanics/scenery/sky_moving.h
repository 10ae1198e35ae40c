#pragma once

#include "mechanics/letters/plane_texture_controller.h"

namespace zimblora {

// One cloud.
struct SkyStruct {
    std::string name;
    Ref<Sprite> skySprite;
    Vec2 speedRange{};       // units a frame
    float speedCurrent = 0;  // 0 until it is drawn
};

// Drifts clouds over the background, and brings each back on the other side.
class SkyMoving final : public Behaviour {
public:
    enum class DIRECTION { random, left, right };

    Ref<PlaneTextureController> script_PlaneTextureController;
    DIRECTION currentDirection = DIRECTION::random;
    std::vector<SkyStruct> list_Skys;

    void OnBegin() override;
    void OnFrame() override;

private:
    void InitStartSpeed(SkyStruct& cloud) const;
    void CheckCorner(SkyStruct& cloud) const;

    int direction = 1;
};

}  // namespace zimblora
