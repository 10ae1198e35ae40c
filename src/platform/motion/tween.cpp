/*
 * Turns each request for a tween into a function that is queued with the engine's tween player and
 * called there when the delay is over. That function reads the current value, works out the end
 * and returns a Motion: the distance to cover, and a function that writes the value for a given
 * progress. Positions and scales go through To and From and single numbers through Drive, while
 * MoveBy and MoveAlong queue motions of their own. Stop, Pause and Resume set flags that the
 * player reads when it steps.
 */
#include "platform/motion/tween.h"

#include "platform/engine.h"

namespace zimblora::tween {
namespace {

using Kind = TweenPlayer::Kind;
using Motion = TweenPlayer::Motion;

// The axes that a tween was given.
struct Axes {
    std::optional<float> x, y, z;

    explicit Axes(const TweenOptions& options) : x(options.x), y(options.y), z(options.z) {}
    // Fills the axes that were not given from `base`: x = 5 alone over (1, 2, 3) gives (5, 2, 3).
    Vec3 Over(Vec3 base) const { return {x.value_or(base.x), y.value_or(base.y), z.value_or(base.z)}; }
    // Keeps the choice of axes and swaps their values. An axis that was not given stays empty, so
    // a later Set leaves it alone.
    Axes Taking(Vec3 values) const {
        Axes axes = *this;
        if (x) axes.x = values.x;
        if (y) axes.y = values.y;
        if (z) axes.z = values.z;
        return axes;
    }
};

// A position or a scale of an object.
struct Property {
    SceneObject* object;
    Kind kind;
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);

    Vec3 Get() const { return (object->*get)(); }
    // Reads the value anew at each write, so the axes not given keep what other code has set since
    // the tween started.
    void Set(const Axes& axes) const { (object->*set)(axes.Over(Get())); }
};

Property PositionOf(SceneObject& object, bool isLocal) {
    if (isLocal) return {&object, Kind::move, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
    return {&object, Kind::move, &SceneObject::Position, &SceneObject::SetPosition};
}

Property ScaleOf(SceneObject& object) {
    return {&object, Kind::scale, &SceneObject::Scale, &SceneObject::SetScale};
}

void To(Property property, Axes target, TweenOptions options) {
    engine().tweens.Add(*property.object, property.kind, std::move(options), [=] {
        const Vec3 from = property.Get();
        const Vec3 to = target.Over(from);
        // The axes not given are equal in both points and add nothing to the distance.
        return Motion{glm::distance(from, to), [=](float progress) {
                          property.Set(target.Taking(glm::mix(from, to, progress)));
                          return progress;
                      }};
    });
}

void From(Property property, const TweenOptions& options) {
    // Must be read before the next line overwrites it. An object at x = 100 with the option x = 0
    // jumps to 0 at once, even when there is a delay, and then runs back to 100.
    const Axes home = Axes(options).Taking(property.Get());
    property.Set(Axes(options));
    To(property, home, options);
}

// Runs a number from wherever `read` finds it to where `target` says.
template <class Read, class Target, class Write>
void Drive(SceneObject& object, Kind kind, const TweenOptions& options, Read read, Target target,
           Write write) {
    engine().tweens.Add(object, kind, options, [=] {
        const float from = read();
        // The target may depend on the start, which is how the turns below choose their end.
        const float to = target(from);
        return Motion{std::abs(to - from), [=](float progress) {
                          const float value = std::lerp(from, to, progress);
                          write(value);
                          return value;
                      }};
    });
}

template <class Target>
void Rotate(SceneObject& object, Kind kind, const TweenOptions& options, Target target) {
    const bool isLocal = options.local;
    Drive(
        object, kind, options, [&object, isLocal] { return isLocal ? object.LocalAngle() : object.Angle(); },
        target,
        [&object, isLocal](float angle) { isLocal ? object.SetLocalAngle(angle) : object.SetAngle(angle); });
}

}  // namespace

void MoveTo(SceneObject& object, TweenOptions options) {
    To(PositionOf(object, options.local), Axes(options), options);
}

void MoveFrom(SceneObject& object, TweenOptions options) { From(PositionOf(object, options.local), options); }

void MoveBy(SceneObject& object, TweenOptions options) {
    // Axes not given count as zero here, since this is a way to go and not a place. It is taken,
    // like the property, before the options are moved from.
    const Vec3 way = Axes(options).Over({});
    const Property position = PositionOf(object, options.local);
    engine().tweens.Add(object, Kind::moveBy, std::move(options), [=] {
        return Motion{glm::length(way), [=, done = 0.f](float progress) mutable {
                          // Adds just the share gained since the last call, so that other code may
                          // move the object meanwhile. Progress 0.25 and then 0.6 gives steps of
                          // 0.25 and 0.35 of the way; when progress falls in a loop, the step is
                          // negative and leads back.
                          const float step = progress - std::exchange(done, progress);
                          (position.object->*position.set)(position.Get() + way * step);
                          return progress;
                      }};
    });
}

void MoveAlong(SceneObject& object, const TweenPath& path, TweenOptions options) {
    // Copies the nodes, so the path need not outlive the call.
    engine().tweens.Add(object, Kind::path, std::move(options), [&object, nodes = path.nodes] {
        const Vec3 from = object.Position();
        std::vector<Vec2> line(nodes.begin(), nodes.end());
        // A first node within 1 unit of the object serves as the start itself, which avoids two
        // nearly equal points in a row.
        if (line.empty() || Distance(line.front(), from) > 1) line.insert(line.begin(), from);
        const Curve curve = Curve::Through(line);
        // The curve is flat. Depth runs evenly from the object's z to the last node's, and the z
        // of the nodes between is ignored.
        const float endZ = nodes.empty() ? from.z : nodes.back().z;
        return Motion{
            curve.Length(), [=, &object](float progress) {
                object.SetPosition({curve.At(progress * curve.Length()), std::lerp(from.z, endZ, progress)});
                return progress;
            }};
    });
}

void ScaleTo(SceneObject& object, TweenOptions options) { To(ScaleOf(object), Axes(options), options); }

void ScaleFrom(SceneObject& object, TweenOptions options) { From(ScaleOf(object), options); }

void RotateTo(SceneObject& object, TweenOptions options) {
    Rotate(object, Kind::rotateTo, options, [angle = options.z.value_or(0)](float from) {
        // From 350 to 10 the difference is -340, so the target becomes 370 and the object turns by
        // 20 instead.
        return std::abs(angle - from) > 180 ? angle - 360 * Sign(angle - from) : angle;
    });
}

void RotateBy(SceneObject& object, TweenOptions options) {
    // From 30 degrees, z = 0.5 ends at 210. Without z the object stays as it is.
    Rotate(object, Kind::rotateBy, options,
           [turns = options.z.value_or(0)](float from) { return from + 360 * turns; });
}

void FadeTo(Veil& veil, TweenOptions options) {
    // The player watches the veil's object and not the veil, which is held by reference and so
    // must last as long as its object.
    Drive(
        veil.object(), Kind::fade, options, [&veil] { return veil.color.a; },
        [to = options.to](float) { return to; }, [&veil](float opacity) { veil.color.a = opacity; });
}

void ValueTo(SceneObject& object, TweenOptions options) {
    // Writes nothing itself: the number reaches the listener through onUpdate.
    Drive(
        object, Kind::value, options, [from = options.from] { return from; },
        [to = options.to](float) { return to; }, [](float) {});
}

void VolumeTo(AudioSource& source, TweenOptions options) {
    const Ref<AudioSource> handle = source;  // a source may go before its object
    // Once the source is gone this reads 0 and writes nothing, but the tween runs on and still
    // tells its listener.
    Drive(
        source.object(), Kind::value, options, [handle] { return handle ? handle->Volume() : 0; },
        [to = options.to](float) { return to; },
        [handle](float volume) {
            if (handle) handle->SetVolume(volume);
        });
}

void Stop(const SceneObject& object) {
    // Marks the tweens instead of erasing them, because a listener may call this while the player
    // walks its list. A tween stopped so does not send onComplete.
    engine().tweens.ForEachOf(object, [](auto& tween) { tween.isOver = true; });
}

void Stop(const SceneObject& object, std::string_view name) {
    // The |= keeps a tween that is over already from being revived when its name differs.
    engine().tweens.ForEachOf(object, [&](auto& tween) { tween.isOver |= tween.options.name == name; });
}

void Pause(const SceneObject& object) {
    engine().tweens.ForEachOf(object, [](auto& tween) { tween.isPaused = true; });
}

void Resume(const SceneObject& object) {
    engine().tweens.ForEachOf(object, [](auto& tween) { tween.isPaused = false; });
}

}  // namespace zimblora::tween
