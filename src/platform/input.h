#pragma once

#include <deque>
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

}  // namespace zimblora
