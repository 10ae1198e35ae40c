#pragma once

#include "platform/engine.h"

namespace zimblora {

// The help hand: it fades in, then glides to its target and back until it is hidden.
class TutorialObject final : public Behaviour {
public:
    Ref<Sprite> selfSprite;

    void Show(Ref<SceneObject> target);
    void Hide();
    bool IsShowing() const { return object().IsActive(); }

    void OnCreate() override;
    HEARS(Behaviour, OnColorUpdate, OnShowComplete, OnMoveComplete, Move)

private:
    void OnColorUpdate(float alpha) { selfSprite->color = White(alpha); }
    void OnShowComplete() { Move(); }
    void Move();
    void OnMoveComplete();

    Vec3 startPos{};
    Ref<SceneObject> endPosObject;
};

}  // namespace zimblora
