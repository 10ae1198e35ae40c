/*
 * Renders an SVG drawing in one language and then poses characters on top of it. RenderPicture
 * first strips the groups of other languages, renders what is left, and has DrawFigure load and
 * draw a character for each remaining data-figure node.
 */
#include "picture.h"

#include "posing.h"
#include "svg.h"

namespace zimblora::bake {
namespace {

void DrawFigure(const Svg& svg, pugi::xml_node node, const Canvas& canvas) {
    const Path source = ArtRoot(svg.file()) / node.attribute("data-figure").value();
    const auto place = svg.Numbers(node, "data-place", 3);
    // The three numbers are x, y and scale. A negative scale mirrors the character, so only the
    // width keeps the sign.
    const float scale = std::abs(place[2]);
    Art art;
    // Twice as fine as needed, so that turned parts stay sharp.
    art.Add(source, 2 * scale * canvas.density());
    if (art.rigs.empty()) svg.Fail(source.string() + " is not a character");
    const Rig& rig = art.rigs.begin()->second;

    // A clip's name and a fraction of its length: "SayHello 0.5" stands halfway through.
    const Line pose{svg.file(), SplitWords(node.attribute("data-pose").as_string("Breathe 0"))};
    const auto clip = std::ranges::find(rig.clips, pose.Word(0), &Clip::name);
    if (clip == rig.clips.end()) svg.Fail(rig.name + " has no clip \"" + pose.Word(0) + '"');
    const Placed placed(canvas.context(), Affine::Of({place[0], place[1]}, 0, {place[2], scale}));
    Figure(art, rig, &*clip, ToNumber(pose.Word(1), pose.where) * clip->length).DrawOn(canvas.context());
}

}  // namespace

Canvas RenderPicture(const Path& file, float density, const std::string& language) {
    const Svg svg(file);
    // Only direct children of the root are matched, which is what remove_child can remove.
    for (const auto& found : svg.root().select_nodes("*[@data-language]")) {
        if (language != found.node().attribute("data-language").value())
            svg.root().remove_child(found.node());
    }
    Canvas canvas = svg.Render(density);
    for (const auto& found : svg.root().select_nodes(".//*[@data-figure]"))
        DrawFigure(svg, found.node(), canvas);
    return canvas;
}

}  // namespace zimblora::bake
