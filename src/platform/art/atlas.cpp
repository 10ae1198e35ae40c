/*
 * Reads an atlas's JSON index into pictures and rigs, writes it back, and looks pictures up by
 * name. ParseAtlas reads images and then rigs through ReadEntries, which puts an entry through
 * ReadJson and then IsSound before keeping it. A bad entry costs no more than itself, and its name
 * goes to leftOut; a missing name, images or rigs member costs the whole index.
 */
#include "platform/art/atlas.h"

#include "platform/art/art_json.h"

namespace zimblora {

// Keys are most of an index, so each is a bare pair: the time, then a number or a picture's name.
static void to_json(nlohmann::json& pair, const Track::Key& key) {
    pair = nlohmann::json::array({key.time, key.value});
    if (!key.image.empty()) pair[1] = key.image;
}

static bool ReadJson(const nlohmann::json& pair, Track::Key& key) {
    // The type of the second item decides which member is filled, and the other keeps its default:
    // in a new key, [0.5, 2] gives value 2 and no image, and [0.5, "smile"] gives that image and
    // value 0.
    if (!pair.is_array() || pair.size() != 2 || !ReadJson(pair[0], key.time)) return false;
    return pair[1].is_string() ? ReadJson(pair[1], key.image) : ReadJson(pair[1], key.value);
}

static bool ReadJson(const nlohmann::json& number, Track::Channel& channel) {
    int value = 0;
    // show has to stay the last channel, as it sets the upper bound: 0 to 7 pass. The number is a
    // place in the enum, so a channel put in the middle would change what existing indexes mean.
    if (!ReadJson(number, value) || value < 0 || value > static_cast<int>(Track::Channel::show)) return false;
    channel = static_cast<Track::Channel>(value);
    return true;
}

ZIMBLORA_ART_FIELDS(Track, bone, channel, linear, keys)
ZIMBLORA_ART_FIELDS(Clip::Trigger, time, tag)
ZIMBLORA_ART_FIELDS(Clip, name, layer, priority, length, loop, hold, tracks, triggers)
ZIMBLORA_ART_FIELDS(RigBone, name, parent, position, order, image, imageScale, hidden)
ZIMBLORA_ART_FIELDS(RigMarker, name, bone, area, turn)
ZIMBLORA_ART_FIELDS(Rig, name, bones, markers, clips, autoplay)
ZIMBLORA_ART_FIELDS(AtlasImage, uv, area)

static void to_json(nlohmann::json& index, const Atlas& atlas) {
    // leftOut is not written, so an index that was read with damage loses those entries when it is
    // written back.
    index["name"] = atlas.name;
    index["images"] = atlas.images;
    index["rigs"] = atlas.rigs;
}

// Within its image, and of a size that can be drawn.
static bool IsSound(const AtlasImage& image) {
    constexpr float kFarthest = 1e5f;  // world units from its pivot; the view is 1024 high
    const auto isWithin = [](Vec2 point, float low, float high) {
        return point.x >= low && point.y >= low && point.x <= high && point.y <= high;
    };
    const Rect& uv = image.uv;
    const Rect& area = image.area;
    // The far corner is tested as well: a uv that starts at 0.75 with a size of 0.5 ends at 1.25
    // and fails.
    return uv.size.x > 0 && uv.size.y > 0 && isWithin(uv.min, 0, 1) && isWithin(uv.max(), 0, 1) &&
           area.size.x > 0 && area.size.y > 0 && isWithin(area.min, -kFarthest, kFarthest) &&
           isWithin(area.max(), -kFarthest, kFarthest);
}

// Whether the rig can be played without reading outside its lists.
static bool IsSound(const Rig& rig) {
    const int count = std::ssize(rig.bones);
    if (count == 0 || rig.bones[0].parent != -1) return false;
    for (int i = 1; i < count; ++i) {
        // A parent comes before its child, which rules out cycles and lets one pass from the front
        // place the bones: bone 3 may hang from 0, 1 or 2.
        if (rig.bones[i].parent < 0 || rig.bones[i].parent >= i) return false;
    }
    for (const RigMarker& marker : rig.markers) {
        if (marker.bone < -1 || marker.bone >= count) return false;
    }
    for (const Clip& clip : rig.clips) {
        if (clip.length <= 0) return false;
        for (const Track& track : clip.tracks) {
            // ValueAt reads a key without asking whether there is one, and AddToPose indexes the
            // pose by bone, so both are settled here.
            if (track.bone < 0 || track.bone >= count || track.keys.empty()) return false;
        }
    }
    return true;
}

// Keeps each entry of the index's member `key` that reads well and is sound, and lists the others as left
// out.
template <class T>
static bool ReadEntries(const nlohmann::json& index, const char* key,
                        std::map<std::string, T, std::less<>>& kept, std::vector<std::string>& leftOut) {
    const auto entries = index.find(key);
    if (entries == index.end() || !entries->is_object()) return false;
    for (const auto& [name, entry] : entries->items()) {
        T value;
        if (ReadJson(entry, value) && IsSound(value)) {
            kept.emplace(name, std::move(value));
        } else {
            leftOut.push_back(name);
        }
    }
    return true;
}

bool Atlas::HasLeftOut(std::string_view entry) const {
    return isUnreadable || std::ranges::find(leftOut, entry) != leftOut.end();
}

const AtlasImage* Atlas::FindImage(std::string_view image) const {
    const auto found = images.find(image);
    return found == images.end() ? nullptr : &found->second;
}

const AtlasImage* Atlas::FindBoneImage(const Rig& rig, const RigBone& bone, std::string_view image) const {
    // For rig "cat", bone "Head" and image "eye", this tries "cat/Head/eye" and then "eye".
    const AtlasImage* own = FindImage(rig.name + '/' + bone.name + '/' + std::string(image));
    return own ? own : FindImage(image);
}

std::optional<Atlas> ParseAtlas(std::string_view json) {
    // With exceptions turned off, bad text gives a discarded value, which is no object and so ends
    // in nullopt.
    const auto index = nlohmann::json::parse(json, nullptr, false);
    Atlas atlas;
    if (!index.is_object() || !ReadMember(index, "name", atlas.name) ||
        !ReadEntries(index, "images", atlas.images, atlas.leftOut) ||
        !ReadEntries(index, "rigs", atlas.rigs, atlas.leftOut))
        return std::nullopt;
    return atlas;
}

std::string ToJson(const Atlas& atlas) { return CompactJson(atlas); }

}  // namespace zimblora
