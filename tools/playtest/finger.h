#pragma once

#include "playtest/session.h"

namespace zimblora {

// The only way in which a player acts. Points are in the world; every call lets game time pass.
class Finger {
public:
    static constexpr float kCalmSpeed = 600;  // units a second

    Finger(Session& session, int id) : session_(session), id_(id) {}

    bool IsDown() const { return isDown_; }
    Vec2 Position() const { return position_; }

    // Lifts first if need be, and takes the time to get there.
    void Press(Vec2 point);
    void Lift();
    void Tap(Vec2 point);
    // One frame's worth. True once it is there.
    bool MoveTowards(Vec2 point, float speed = kCalmSpeed);
    void MoveTo(Vec2 point, float speed = kCalmSpeed);

private:
    void Report(Touch::Phase phase);

    Session& session_;
    int id_;
    Vec2 position_{};
    bool isDown_ = false;
};

}  // namespace zimblora
