#pragma once

#include "platform/engine.h"

namespace zimblora {

// Moves one tile of the bonus stage.
class LetterEaterObjectMove : public Behaviour {
public:
    using actionLetterEaterObjectMove = Event<LetterEaterObjectMove&>;

    actionLetterEaterObjectMove OnLetterEaterShowScreen;
    actionLetterEaterObjectMove OnLetterEaterMoveComplete;  // the tile is out of play
    Vec2 size{};

    virtual void Move(float /*time*/, float /*delay*/) {}
    virtual void Move(float /*speed*/) {}

    HEARS(Behaviour, OnMoveComplete)

protected:
    virtual void OnMoveComplete() { OnLetterEaterMoveComplete(*this); }
};

// Runs across the view.
class LetterEaterObjectMoveLine final : public LetterEaterObjectMove {
public:
    enum class MOVE_DIRECTION { left, right };

    MOVE_DIRECTION currentDirection = MOVE_DIRECTION::right;

    using LetterEaterObjectMove::Move;
    void Move(float speed) override;
    void OnFrame() override;

private:
    float Way() const { return currentDirection == MOVE_DIRECTION::right ? 1 : -1; }

    bool isLetterShow = false;
};

// Pops up, waits and sinks back.
class LetterEaterObjectMoveStatic final : public LetterEaterObjectMove {
public:
    using actionLetterEaterObjectMoveStatic = Event<LetterEaterObjectMove&>;

    actionLetterEaterObjectMoveStatic OnLetterEaterObjectMoveStaticHideComplete;
    Vec3 showPos{};

    Vec3 HidePos() const { return hidePos; }
    // Also puts the tile there.
    void SetHidePos(Vec3 position) { object().SetPosition(hidePos = position); }
    using LetterEaterObjectMove::Move;
    void Move(float time, float delay) override;

    HEARS(LetterEaterObjectMove, OnShowComplete, OnHideComplete)

private:
    void OnShowComplete();
    void OnHideComplete() { OnLetterEaterObjectMoveStaticHideComplete(*this); }

    Vec3 hidePos{};
};

}  // namespace zimblora
