#pragma once

#include <optional>
#include <string>

#include "platform/motion/curve.h"
#include "platform/motion/ease.h"
#include "platform/scene/scene_object.h"

namespace zimblora {

class AudioSource;
class Veil;

enum class Loop { none, loop, pingPong };

struct TweenOptions {
    std::optional<float> x, y, z;  // only the axes given are written; a turn is `z`
    float from = 0;                // of a value tween
    float to = 0;                  // of a value, a volume or an opacity
    float time = 1;
    std::optional<float> speed;  // per second, in place of the time
    float delay = 0;
    std::optional<Ease> ease;  // linear for values, easeOutExpo for the rest
    Loop loop = Loop::none;    // a looping tween never completes
    bool local = false;        // in the parent's space
    bool unscaled = false;     // goes on while the game is paused
    std::string name;
    std::string onStart;
    std::string onUpdate;  // a value tween hands it the value
    std::string onComplete;
    Ref<SceneObject> listener;  // hears the three names; the tween's own object by default
    Ref<Tracked> argument;      // for the method named by onComplete
};

// Tweens belong to an object, stand still while it is inactive and end with it. None steps inside the call
// that makes it. On starting, after its delay, a tween replaces the object's running one of the same kind.
namespace tween {

void MoveTo(SceneObject& object, TweenOptions options);
void MoveFrom(SceneObject& object, TweenOptions options);
void MoveBy(SceneObject& object, TweenOptions options);
// From where the object stands, through the path's nodes.
void MoveAlong(SceneObject& object, const TweenPath& path, TweenOptions options);
void ScaleTo(SceneObject& object, TweenOptions options);
void ScaleFrom(SceneObject& object, TweenOptions options);
// In degrees. A way longer than 180 loses one full turn.
void RotateTo(SceneObject& object, TweenOptions options);
// In whole turns.
void RotateBy(SceneObject& object, TweenOptions options);
void FadeTo(Veil& veil, TweenOptions options);
// These two replace nothing.
void ValueTo(SceneObject& object, TweenOptions options);
void VolumeTo(AudioSource& source, TweenOptions options);

// Waiting tweens too, but not those of the object's children.
void Stop(const SceneObject& object);
void Stop(const SceneObject& object, std::string_view name);
void Pause(const SceneObject& object);
void Resume(const SceneObject& object);

}  // namespace tween
}  // namespace zimblora
