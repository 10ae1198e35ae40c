/*
 * Works out what a clip's tracks do to their bones at a given time, and merges it into the pose.
 * Offsets and turns add up, scales and alphas multiply, and a picture or visibility replaces the
 * one set before it, which is why the order of clips matters.
 */
#include "platform/art/rig.h"

namespace zimblora {
namespace {

// The first key after `time`.
auto NextKey(const Track& track, float time) {
    // The search is binary, so keys have to be in ascending order of time.
    return std::ranges::upper_bound(track.keys, time, {}, &Track::Key::time);
}

float ValueAt(const Track& track, float time) {
    const auto next = NextKey(track, time);
    if (next == track.keys.begin()) return next->value;
    const auto last = next - 1;
    if (next == track.keys.end()) return last->value;
    // next is later than time and last is not, so the divisor is above zero. Between 0 at 0 s and
    // 10 at 1 s, 0.25 s gives 2.5 when linear and 1.5625 when smoothed.
    const float part = (time - last->time) / (next->time - last->time);
    return glm::mix(last->value, next->value, track.linear ? part : glm::smoothstep(0.f, 1.f, part));
}

// Pictures and visibility change in steps, and are left alone before their first key.
const Track::Key* StepAt(const Track& track, float time) {
    const auto next = NextKey(track, time);
    return next == track.keys.begin() ? nullptr : &*(next - 1);
}

void AddTrack(const Track& track, float time, BonePose& bone) {
    using enum Track::Channel;
    const float value = ValueAt(track, time);
    switch (track.channel) {
        case x:
        case y:
            bone.offset =
                bone.offset.value_or(Vec2(0)) + (track.channel == x ? Vec2(value, 0) : Vec2(0, value));
            break;
        case sx:
        case sy:
            bone.scale =
                bone.scale.value_or(Vec2(1)) * (track.channel == sx ? Vec2(value, 1) : Vec2(1, value));
            break;
        case turn: bone.turn = bone.turn.value_or(0) + value; break;
        case alpha: bone.alpha = bone.alpha.value_or(1) * value; break;
        case image:
            // The pose holds a view of the key's string, so the clip has to outlive it.
            if (const auto* key = StepAt(track, time)) bone.image = key->image;
            break;
        case show:
            if (const auto* key = StepAt(track, time)) bone.show = key->value != 0;
            break;
    }
}

}  // namespace

void AddToPose(const Clip& clip, float time, std::span<BonePose> pose) {
    for (const Track& track : clip.tracks) AddTrack(track, time, pose[track.bone]);
}

}  // namespace zimblora
