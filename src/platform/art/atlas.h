#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    // What a damaged index lacks: the pictures and characters left out of it, or everything when it could not
    // be read at all. Their absence has been told once, and is not told again.
    std::vector<std::string> leftOut;
    bool isUnreadable = false;

    bool HasLeftOut(std::string_view entry) const;
    const AtlasImage* FindImage(std::string_view image) const;
    // The bone's own picture of that name, or else the atlas's sprite.
    const AtlasImage* FindBoneImage(const Rig& rig, const RigBone& bone, std::string_view image) const;
};

// Nothing when the text is no index. A picture or a character that is malformed, or lies outside the image,
// is left out.
std::optional<Atlas> ParseAtlas(std::string_view json);
std::string ToJson(const Atlas& atlas);

}  // namespace zimblora
