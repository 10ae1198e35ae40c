#include "platform/art/atlas.h"

#include "platform/art/geometry_json.h"

namespace zimblora {

// Keys are most of an index, so each is a bare pair: the time, then a number or a picture's name.
static void to_json(nlohmann::json& pair, const Track::Key& key) {
    pair = nlohmann::json::array({key.time, key.value});
    if (!key.image.empty()) pair[1] = key.image;
}

static void from_json(const nlohmann::json& pair, Track::Key& key) {
    pair.at(0).get_to(key.time);
    if (pair.at(1).is_string()) {
        pair[1].get_to(key.image);
    } else {
        pair[1].get_to(key.value);
    }
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Track, bone, channel, linear, keys)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Clip::Trigger, time, tag)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Clip, name, layer, priority, length, loop, hold, tracks, triggers)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RigBone, name, parent, position, order, image, imageScale, hidden)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(RigMarker, name, bone, area, turn)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Rig, name, bones, markers, clips, autoplay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AtlasImage, uv, area)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Atlas, name, images, rigs)

// Whether the rig can be played without reading outside its lists.
static bool IsSound(const Rig& rig) {
    const int count = std::ssize(rig.bones);
    if (count == 0 || rig.bones[0].parent != -1) return false;
    for (int i = 1; i < count; ++i) {
        if (rig.bones[i].parent < 0 || rig.bones[i].parent >= i) return false;
    }
    for (const RigMarker& marker : rig.markers) {
        if (marker.bone < -1 || marker.bone >= count) return false;
    }
    for (const Clip& clip : rig.clips) {
        if (clip.length <= 0) return false;
        for (const Track& track : clip.tracks) {
            if (track.bone < 0 || track.bone >= count || track.keys.empty()) return false;
        }
    }
    return true;
}

const AtlasImage* Atlas::FindImage(std::string_view image) const {
    const auto found = images.find(image);
    return found == images.end() ? nullptr : &found->second;
}

const AtlasImage* Atlas::FindBoneImage(const Rig& rig, const RigBone& bone, std::string_view image) const {
    const AtlasImage* own = FindImage(rig.name + '/' + bone.name + '/' + std::string(image));
    return own ? own : FindImage(image);
}

std::optional<Atlas> ParseAtlas(std::string_view json) {
    try {
        auto atlas = nlohmann::json::parse(json).get<Atlas>();
        for (const auto& [name, rig] : atlas.rigs) {
            if (!IsSound(rig)) return std::nullopt;
        }
        return atlas;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string ToJson(const Atlas& atlas) { return CompactJson(atlas); }

}  // namespace zimblora
