#pragma once

#include <gtest/gtest.h>

#include "playtest/level_run.h"

namespace zimblora {

// Something about a level that is asked after every frame of its play.
struct Sight {
    std::string what;
    std::function<bool(const Session&)> holds;
};

struct SceneCase {
    std::string scene;
    std::vector<Sight> seen;   // each holds in some frame
    std::vector<Sight> never;  // none holds in any frame
    Vec2 screen{768, 1024};
    Player player = Player::careful;
    unsigned mostSeeds = 8;  // to play while something has not been seen
};

// Plays the level through, and again on a few more seeds while chance has kept something from being seen.
// It does nothing in a language that does not play the scene.
void ExpectInPlay(const SceneCase& sceneCase);

// A clip whose path holds that text has started.
Sight Heard(const std::string& clip);

// Some active T fits.
template <class T>
Sight Any(
    std::string what, std::function<bool(T&)> fits = [](T&) { return true; }) {
    return {std::move(what), [fits](const Session&) {
                return std::ranges::any_of(engine().world.FindActive<T>(),
                                           [&](T* each) { return fits(*each); });
            }};
}

// Some active T has leant to one side, and later to the other.
template <class T>
Sight Sways() {
    return Any<T>("it sways", [first = 0.f](T& thing) mutable {
        const float lean = UnitVector(thing.object().Angle()).y;
        if (first == 0) first = lean;
        return first * lean < 0;
    });
}

}  // namespace zimblora
