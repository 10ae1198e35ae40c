#pragma once

#include <map>

#include "canvas.h"
#include "files.h"
#include "platform/art/rig.h"

namespace zimblora::bake {

// Rendered sprites and characters: all that goes into one atlas.
struct Art {
    std::map<std::string, Canvas> images;  // named as in the atlas
    std::map<std::string, Rig> rigs;
    std::map<std::string, Path> rigSources;

    // Adds a sheet of sprites or a character. What is there already under the same name stays.
    void Add(const Path& file, float density = kLargeDensity);
    // Adds every drawing of the folder but its backgrounds.
    void AddFolder(const Path& folder);

    const Canvas* FindBoneImage(const Rig& rig, const RigBone& bone, std::string_view image) const;
    // Fails when a bone or a clip asks for a picture that is neither the bone's own nor a sprite.
    void CheckBoneImages() const;
};

inline bool IsBackground(const Path& file) { return file.filename().string().starts_with("Bg_"); }
inline std::string BoneImageName(const Rig& rig, const RigBone& bone, std::string_view image) {
    return rig.name + '/' + bone.name + '/' + std::string(image);
}
// -1 when the rig has no such bone.
int FindBone(const Rig& rig, std::string_view name);

}  // namespace zimblora::bake
