#pragma once

#include "framework/touch/touchable_object_controller.h"
#include "playtest/finger.h"

namespace zimblora {

class FallingController;
class FallingItems;
class LetterEaterObject;
class LevelGeneralCatching;

// Plays a level as it is meant to be played, and tries whatever can be tapped. It looks at the world only to
// aim.
class CarefulPlayer {
public:
    explicit CarefulPlayer(Session& session) : session_(session), finger_(session, 0) {}

    // One small deed, or a moment's wait.
    void Act();

private:
    bool TapSomething();
    void Chase(const LevelGeneralCatching& level);
    void Uncover(const FallingController& covers);
    void Fetch(const FallingController& food);
    void MeetDrop(const FallingController& drops);
    void FeedTiles();
    void Feed(const LetterEaterObject& tile);

    // Drags the main animal for one frame, so that `part` of it comes nearer `target`.
    void Lead(Vec2 part, Vec2 target);
    void LeadBody(Vec2 target);
    void StandAside();
    void Rest();
    // True for the first `seconds` after it is first asked: the time to watch what the game does by itself.
    bool IsWatching(float seconds);

    Session& session_;
    Finger finger_;
    std::vector<std::pair<Ref<SceneObject>, int>> taps_;
    double nextTapTime_ = 0;
    std::optional<double> watchStart_;
    int tilesFed_ = 0;
    Ref<FallingItems> sought_;  // the drop to whose point it is on its way
    bool hasSeenFlow_ = false;
};

// A press there could start a click of the level's menu button.
bool IsOnMenuButton(Vec2 point);

}  // namespace zimblora
