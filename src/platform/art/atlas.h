#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/art/rig.h"

namespace zimblora {

struct AtlasImage {
    Rect uv;    // in the texture, from 0 to 1 with v down; the same plain and @2x
    Rect area;  // around its pivot, in world units with y up
};

// The index of a baked atlas, "Images/Atlas/<name>.json". Its pixels are the image "Images/Atlas/<name>".
struct Atlas {
    std::string name;
    std::map<std::string, AtlasImage, std::less<>> images;  // a bone's own are named "<rig>/<bone>/<image>"
    std::map<std::string, Rig, std::less<>> rigs;

    const AtlasImage* FindImage(std::string_view image) const;
    // The bone's own picture of that name, or else the atlas's sprite.
    const AtlasImage* FindBoneImage(const Rig& rig, const RigBone& bone, std::string_view image) const;
};

std::optional<Atlas> ParseAtlas(std::string_view json);
std::string ToJson(const Atlas& atlas);

}  // namespace zimblora
