/*
 * Builds a rig from a character drawing, whose parts, pictures and markers are set by data
 * attributes. AddCharacter first builds the bone tree from Root down, then renders each part's
 * pictures into the Art, then reads the markers and clips. The order matters: pictures and markers
 * look their bones up by name, so the tree must be whole by then. Coordinates are flipped on the
 * way, from the drawing's y down to the game's y up.
 */
#include "character.h"

#include "clips.h"

namespace zimblora::bake {
namespace {

constexpr const char* kRoot = "Root";
constexpr const char* kOnlyImage = "rest";

Vec2 Pivot(const Svg& svg, pugi::xml_node part) {
    const auto pivot = svg.Numbers(part, "data-pivot", 2);
    return {pivot[0], pivot[1]};
}

// Adds the parts that hang on `parent`, each followed by its own.
void AddBones(const Svg& svg, int parent, Vec2 parentPivot, Rig& rig) {
    // Counts every named part before the parent test, so each recursive call gives a part the same
    // number: its place in the document, whatever bone it hangs on.
    int order = 0;
    for (const pugi::xml_node part : svg.root()) {
        const std::string name = part.attribute("data-bone").value();
        if (name.empty()) continue;
        ++order;
        if (rig.bones[parent].name != part.attribute("data-parent").as_string(kRoot)) continue;
        if (FindBone(rig, name) >= 0) svg.Fail("two bones are named \"" + name + '"');
        const Vec2 pivot = Pivot(svg, part);
        // The position is relative to the parent's pivot: a pivot at 30, 40 on a parent at 10, 10
        // gives 20, -30.
        rig.bones.push_back({.name = name,
                             .parent = parent,
                             .position = FlipY(pivot - parentPivot),
                             .order = order,
                             .image = part.attribute("data-shows").value(),
                             .imageScale = svg.Numbers(part, "data-scale", 1, 1)[0],
                             .hidden = part.attribute("data-hidden").as_bool()});
        // Passes an index and not a reference, since the vector may move as it grows. A bone is
        // added before those that hang on it, so parents have the lower indices.
        AddBones(svg, rig.bones.size() - 1, pivot, rig);
    }
}

std::vector<std::string> ImageNames(pugi::xml_node part) {
    // Names listed on the part come first, then those marked inside it, without repeats. The order
    // counts, as AddPictures may take the first for the bone to show.
    auto names = SplitWords(part.attribute("data-images").value());
    for (const auto& found : part.select_nodes(".//*[@data-image]")) {
        const std::string name = found.node().attribute("data-image").value();
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }
    // A part with no named images still has one picture if it holds anything but markers;
    // otherwise it is a bone without pictures.
    if (names.empty() && part.select_node("*[not(@data-marker)]")) names.push_back(kOnlyImage);
    return names;
}

// Strips a copy of a part down to one of its pictures.
void KeepImage(pugi::xml_node node, const std::string& image) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string value = attribute.value();
        const size_t star = value.find('*');
        // A reference such as "#arm_*" becomes "#arm_bent" for the image "bent", so one part can
        // point to a different shape for each picture.
        if (value.starts_with('#') && star != value.npos) attribute = value.replace(star, 1, image).c_str();
    }
    for (pugi::xml_node child = node.first_child(), next; child; child = next) {
        // Read before the child may be removed, after which it has no sibling to go on to.
        next = child.next_sibling();
        // A child without "data-image" falls back to the wanted name, so it is kept in each
        // picture; markers are dropped from all.
        if (child.attribute("data-marker") ||
            image != child.attribute("data-image").as_string(image.c_str())) {
            node.remove_child(child);
        } else {
            KeepImage(child, image);
        }
    }
}

void AddPictures(const Svg& svg, pugi::xml_node part, float density, Rig& rig, Art& art) {
    const std::string name = part.attribute("data-bone").value();
    // The search for bones goes to any depth, but AddBones looks only at children of the root, so
    // a nested bone is refused here.
    if (part.parent() != svg.root()) svg.Fail("bone \"" + name + "\" is not a child of the root <svg>");
    const int index = FindBone(rig, name);
    // AddBones reaches only what hangs on Root, so a part with an unknown parent, or two that hang
    // on each other, has no bone.
    if (index < 0) svg.Fail("the parents of bone \"" + name + "\" do not lead to Root");
    // The reference stays good through the loop, as no bones are added here.
    RigBone& bone = rig.bones[index];
    for (const std::string& image : ImageNames(part)) {
        pugi::xml_document scratch;
        const pugi::xml_node picture = scratch.append_copy(part);
        KeepImage(picture, image);
        art.images.emplace(BoneImageName(rig, bone, image),
                           svg.RenderPiece(picture, svg.root(), Pivot(svg, part), density));
        // Applies only when "data-shows" named nothing; the first picture is then the one shown.
        if (bone.image.empty()) bone.image = image;
    }
}

RigMarker ReadMarker(const Svg& svg, pugi::xml_node node, const Rig& rig) {
    const auto number = [&](const char* attribute) { return svg.Numbers(node, attribute, 1)[0]; };
    RigMarker marker{.name = node.attribute("data-marker").value(), .turn = number("data-turn")};
    const std::string_view shape = node.name();
    if (shape == "circle") {
        marker.area = FlipY(Rect::Around({number("cx"), number("cy")}, Vec2(2 * number("r"))));
    } else if (shape == "rect") {
        marker.area = FlipY(Rect{{number("x"), number("y")}, {number("width"), number("height")}});
    } else {
        svg.Fail("marker \"" + marker.name + "\" is neither a circle nor a rect");
    }
    // Without "data-parent" the marker keeps the bone that RigMarker starts with.
    if (const auto parent = node.attribute("data-parent")) {
        marker.bone = FindBone(rig, parent.value());
        if (marker.bone < 0) svg.Fail("marker \"" + marker.name + "\" hangs on an unknown bone");
    }
    return marker;
}

}  // namespace

void AddCharacter(const Svg& svg, float density, Art& art) {
    // Root is bone 0, which the call below relies on as the parent to start from.
    Rig rig{.name = svg.file().stem(), .bones = {{.name = kRoot}}};
    AddBones(svg, 0, {}, rig);
    for (const auto& part : svg.root().select_nodes(".//*[@data-bone]")) {
        AddPictures(svg, part.node(), density, rig, art);
    }
    for (const auto& marker : svg.root().select_nodes(".//*[@data-marker]")) {
        rig.markers.push_back(ReadMarker(svg, marker.node(), rig));
    }
    AddClips(svg.file(), svg.root().attribute("data-plan").value(), art, rig);
    art.rigSources.emplace(rig.name, svg.file());
    art.rigs.emplace(rig.name, rig);
}

}  // namespace zimblora::bake
