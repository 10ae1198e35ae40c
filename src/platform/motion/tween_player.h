#pragma once

#include <cstdint>
#include <functional>
#include <list>

#include "platform/motion/tween.h"

namespace zimblora {

// Steps every tween, once a frame.
class TweenPlayer {
public:
    enum class Kind { value, move, moveBy, path, scale, rotateTo, rotateBy, fade };

    // What a tween does, worked out when its delay is over.
    struct Motion {
        float distance;                     // turns a speed into a time
        std::function<float(float)> apply;  // takes the eased progress, returns the value for onUpdate
    };

    struct Tween {
        Ref<SceneObject> owner;
        Kind kind;
        TweenOptions options;
        std::function<Motion()> start;
        Ref<SceneObject> listener;
        std::int64_t frame = 0;  // in which it was made
        std::optional<Motion> motion;
        float elapsed = 0;
        float duration = 0;
        bool isPaused = false;
        bool isOver = false;
    };

    void Add(SceneObject& owner, Kind kind, TweenOptions options, std::function<Motion()> start);
    void ForEachOf(const SceneObject& owner, const std::function<void(Tween&)>& visit);
    void Step();

private:
    void Start(Tween& tween);
    void Advance(Tween& tween);

    std::list<Tween> tweens_;
};

}  // namespace zimblora
