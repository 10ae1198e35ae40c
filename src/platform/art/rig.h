#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zimblora {

// A baked character: bones, markers and clips, in world units with y up.

struct RigBone {
    std::string name;
    int parent = -1;    // an earlier bone; only "Root", the first, has none
    Vec2 position{};    // of its pivot, from its parent's
    int order = 0;      // drawn from low to high
    std::string image;  // the name of its picture at rest; "" for none
    float imageScale = 1;
    bool hidden = false;
};

struct RigMarker {
    std::string name;
    int bone = -1;  // -1: it stays with the character as a whole
    Rect area;      // from the character's origin, at rest
    float turn = 0;
};

struct Track {
    enum class Channel { x, y, turn, sx, sy, alpha, image, show };
    struct Key {
        float time = 0;  // seconds
        float value = 0;
        std::string image;
    };

    int bone = 0;
    Channel channel = Channel::x;
    bool linear = false;
    std::vector<Key> keys;
};

struct Clip {
    struct Trigger {
        float time = 0;  // seconds
        std::string tag;
    };

    std::string name;
    std::string layer;
    int priority = 0;  // of its layer: the higher wins a picture or a visibility
    float length = 1;  // seconds
    bool loop = false;
    bool hold = false;  // its last pose stays until the layer plays another clip
    std::vector<Track> tracks;
    std::vector<Trigger> triggers;
};

struct Rig {
    std::string name;
    std::vector<RigBone> bones;
    std::vector<RigMarker> markers;
    std::vector<Clip> clips;
    std::vector<std::string> autoplay;
};

// What the clips do to one bone, on top of its rest pose. Empty where no clip keys it.
struct BonePose {
    std::optional<Vec2> offset;
    std::optional<float> turn;
    std::optional<Vec2> scale;
    std::optional<float> alpha;
    std::optional<std::string_view> image;
    std::optional<bool> show;
};

// Adds `clip` at `time` seconds to `pose`, which has an entry for each bone. Call in order of priority.
void AddToPose(const Clip& clip, float time, std::span<BonePose> pose);

}  // namespace zimblora
