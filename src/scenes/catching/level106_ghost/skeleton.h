#pragma once

#include "platform/engine.h"

namespace zimblora {

// It strolls from edge to edge, unseen but for a second after each catch.
class Level106_Skeleton final : public Behaviour {
public:
    static constexpr float kScale = 0.5f;  // of its object, which faces left

    Ref<BoneAnimation> selfAnim;

    void Show();

    void OnBegin() override;
    HEARS(Behaviour, Hide, OnColorUpdate, OnHideComplete, MoveLeft, MoveRight)

private:
    void Hide() { Value(1, 0, "OnHideComplete"); }
    void Value(float from, float to, const std::string& onComplete);
    void OnColorUpdate(float alpha) { selfAnim->color = White(alpha); }
    void OnHideComplete() { isShow = false; }
    void SetRndPos();
    void Move(float x, const std::string& onComplete);
    void MoveLeft();
    void MoveRight();

    bool isShow = false;
};

}  // namespace zimblora
