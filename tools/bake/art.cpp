/*
 * Collects the pictures and rigs that go into one atlas. Add reads a drawing, renders its marked
 * sprites and, for a character, hands it on to AddCharacter, which fills the same maps. Once
 * everything is in, CheckBoneImages makes sure that each image named by a bone or a clip key can
 * be found.
 */
#include "art.h"

#include <set>

#include "character.h"

namespace zimblora::bake {
namespace {

void AddSprites(const Svg& svg, float density, Art& art) {
    std::set<std::string> names;
    for (const auto& found : svg.root().select_nodes(".//*[@data-sprite]")) {
        const std::string name = found.node().attribute("data-sprite").value();
        // Names are tracked per sheet: a repeat within one sheet is an error, while a name that
        // came from an earlier file is passed over by the next line.
        if (!names.insert(name).second) svg.Fail("two sprites are named \"" + name + '"');
        if (art.images.contains(name)) continue;
        pugi::xml_document scratch;
        pugi::xml_node sprite = scratch.append_copy(found.node());
        // The transform only places the sprite on its sheet. It is taken off a copy, so the
        // drawing itself stays as it was.
        sprite.remove_attribute("transform");
        art.images.emplace(name, svg.RenderPiece(sprite, found.node().parent(), {}, density));
    }
    if (names.empty() && !IsCharacter(svg)) svg.Fail("has neither a data-plan nor any data-sprite");
}

}  // namespace

void Art::Add(const Path& file, float density) {
    const Svg svg(file);
    AddSprites(svg, density, *this);
    // AddCharacter names the rig after the file's stem, so the stem tells whether it is already
    // there.
    if (IsCharacter(svg) && !rigs.contains(file.stem())) AddCharacter(svg, density, *this);
}

void Art::AddFolder(const Path& folder) {
    for (const Path& file : SvgFilesIn(folder)) {
        if (!IsBackground(file)) Add(file);
    }
}

const Canvas* Art::FindBoneImage(const Rig& rig, const RigBone& bone, std::string_view image) const {
    // The bone's own picture, stored as "rig/bone/image", wins over a shared sprite with the plain
    // name.
    auto found = images.find(BoneImageName(rig, bone, image));
    if (found == images.end()) found = images.find(std::string(image));
    return found == images.end() ? nullptr : &found->second;
}

void Art::CheckBoneImages() const {
    for (const auto& [name, rig] : rigs) {
        const auto check = [&](const RigBone& bone, const std::string& image, const Path& source) {
            // An empty name asks for no picture, so it passes.
            if (image.empty() || FindBoneImage(rig, bone, image)) return;
            throw BakeError(source, "bone \"" + bone.name + "\" has no picture or sprite \"" + image + '"');
        };
        const Path& source = rigSources.at(name);
        for (const RigBone& bone : rig.bones) check(bone, bone.image, source);
        // Keys come from the clips file beside the drawing, so errors about them name that file.
        const Path clipsFile = Path(source).replace_extension(".clips");
        for (const Clip& clip : rig.clips) {
            for (const Track& track : clip.tracks) {
                for (const Track::Key& key : track.keys) check(rig.bones[track.bone], key.image, clipsFile);
            }
        }
    }
}

int FindBone(const Rig& rig, std::string_view name) {
    const auto found = std::ranges::find(rig.bones, name, &RigBone::name);
    // The result is an index into `rig.bones`, the same kind that parents, tracks and markers
    // hold.
    return found == rig.bones.end() ? -1 : found - rig.bones.begin();
}

}  // namespace zimblora::bake
