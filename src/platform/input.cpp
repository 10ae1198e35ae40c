/*
 * Turns a backend's reports into the touches and keys of one frame. Reports queue up until
 * BeginFrame applies them, at most one change of phase for a finger each frame. Fingers sits in
 * front of that queue and swaps the backend's own keys for fresh ids.
 */
#include "platform/input.h"

#include <utility>

namespace zimblora {

using Phase = Touch::Phase;

void Input::CancelTouches() {
    // Touches that were reported but not yet shown vanish without a trace.
    reports_.clear();
    for (const Touch& touch : touches_) Report({touch.fingerId, touch.position, Phase::canceled});
}

void Input::BeginFrame(Vec2 screenSize) {
    keys_ = std::exchange(reportedKeys_, {});
    // Ended touches stay for the one frame that shows them, and go here.
    std::erase_if(touches_, [](const Touch& each) {
        return each.phase == Phase::ended || each.phase == Phase::canceled;
    });
    for (Touch& touch : touches_) touch.phase = Phase::held;

    for (; !reports_.empty(); reports_.pop_front()) {
        Touch report = reports_.front();
        report.position = glm::clamp(report.position, Vec2(0), screenSize);
        const auto touch = std::ranges::find(touches_, report.fingerId, &Touch::fingerId);
        if (touch == touches_.end()) {
            if (report.phase == Phase::began) touches_.push_back(report);
        } else if (touch->phase != Phase::held) {
            // The report stays at the front and holds back those behind it, which keeps their
            // order across fingers. Began and ended in one frame show as began now and ended next
            // time.
            return;  // a tap quicker than a frame ends on the next one
        } else {
            *touch = report;
        }
    }
}

void Fingers::Report(Key key, Vec2 position, Phase phase, Input& input) {
    if (phase == Phase::began && !down_.contains(key)) down_[key] = ++latestId_;
    const auto finger = down_.find(key);
    if (finger == down_.end()) return;
    input.Report({finger->second, position, phase});
    if (phase == Phase::ended || phase == Phase::canceled) down_.erase(finger);
}

void Fingers::Cancel(Input& input) {
    // latestId_ is kept, so ids go on rising after a cancel.
    down_.clear();
    input.CancelTouches();
}

}  // namespace zimblora
