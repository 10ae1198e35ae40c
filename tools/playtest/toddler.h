#pragma once

#include <random>

#include "playtest/finger.h"

namespace zimblora {

// Taps, scribbles, adds a second finger and slides off the screen. It spares only the menu button.
class Toddler {
public:
    Toddler(Session& session, unsigned seed)
        : session_(session), fingers_{{{session, 1}, {session, 2}}}, dice_(seed) {}

    void Act();
    void LetGo();

private:
    float Between(float from, float to);
    Vec2 Anywhere(float reach);
    // Half of the time on something that answers.
    Vec2 PlaceToPress();

    Session& session_;
    std::array<Finger, 2> fingers_;
    std::mt19937 dice_;  // its own, so that it does not draw from the game's
};

}  // namespace zimblora
