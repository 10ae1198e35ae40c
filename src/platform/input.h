#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "platform/geometry.h"

namespace zimblora {

struct Touch {
    enum class Phase { began, held, ended, canceled };

    int fingerId = 0;
    Vec2 position{};  // pixels from the view's bottom left corner
    Phase phase = Phase::held;
};

enum class Key { escape, menu };

// The fingers and keys of one frame. The mouse is one more finger, down while its primary button is.
class Input {
public:
    // For the backend. `held` reports a move.
    void Report(const Touch& touch) { reports_.push_back(touch); }
    void Report(Key key) { reportedKeys_.push_back(key); }
    void CancelTouches();

    // Oldest finger first. A finger shows one phase a frame, and never leaves the screen.
    const std::vector<Touch>& Touches() const { return touches_; }
    bool IsKeyDown(Key key) const { return std::ranges::find(keys_, key) != keys_.end(); }

    void BeginFrame(Vec2 screenSize);

private:
    std::deque<Touch> reports_;
    std::vector<Key> reportedKeys_;
    std::vector<Touch> touches_;
    std::vector<Key> keys_;
};

// A backend's fingers that are down, with the ids that the game knows them by: a new one for each touch, from
// 1 up, so that the game never takes a new touch for an old one.
class Fingers {
public:
    using Key = std::pair<std::int64_t, std::int64_t>;  // the backend's own: a device and a finger on it

    // Reports the finger at `position` to `input`. Nothing is reported of a finger that is not down.
    void Report(Key key, Vec2 position, Touch::Phase phase, Input& input);
    // The system took them all away.
    void Cancel(Input& input);

private:
    std::map<Key, int> down_;
    int latestId_ = 0;
};

}  // namespace zimblora
