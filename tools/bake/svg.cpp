/*
 * Draws an SVG source, whole or one piece at a time, into a canvas through librsvg. Each drawing
 * starts from a new document, so the parsed source and kit stay as they were loaded. That document
 * is completed with the definitions it refers to, given a view box for the area wanted, printed to
 * text and parsed again by librsvg.
 */
#include "svg.h"

#include <librsvg/rsvg.h>

#include <sstream>

namespace zimblora::bake {
namespace {

// A piece is first drawn coarsely over this area, to find where its ink is.
constexpr Rect kSearchArea{{-1280, -1280}, {2560, 2560}};
constexpr float kSearchDensity = 1.f / 8;

void Load(pugi::xml_document& document, const Path& file) {
    const std::string text = ReadFile(file);
    if (const auto result = document.load_string(text.c_str()); !result) {
        const auto line =
            1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw BakeError(file.string() + ':' + std::to_string(line), result.description());
    }
    if (document.document_element().name() != std::string_view("svg")) throw BakeError(file, "is not SVG");
}

// pugixml would append a second attribute of the same name, so any old one goes first.
void Set(pugi::xml_node node, const char* attribute, const std::string& value) {
    node.remove_attribute(attribute);
    node.append_attribute(attribute) = value.c_str();
}

// The ids that `node` and everything in it refer to, by href="#id" or url(#id).
void CollectReferences(pugi::xml_node node, std::vector<std::string>& ids) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            ids.emplace_back(value.substr(1));
        } else if (const size_t url = value.find("url(#"); url != value.npos) {
            const std::string_view rest = value.substr(value.find('#', url) + 1);
            ids.emplace_back(rest.substr(0, rest.find(')')));
        }
    }
    for (const pugi::xml_node child : node) CollectReferences(child, ids);
}

// Searches below `tree`, not `tree` itself, and gives a null node when nothing matches.
pugi::xml_node FindId(pugi::xml_node tree, const std::string& id) {
    return tree.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
}

// Copies `node` and its ancestors, without their other children and their transforms, which only lay a sheet
// out.
pugi::xml_node CopyAncestry(pugi::xml_node node, pugi::xml_document& into) {
    const bool isRoot = node.parent().type() == pugi::node_document;
    // The recursion reaches the root first, then nests one group per level on the way back, so
    // what the piece inherits still applies.
    pugi::xml_node copy =
        isRoot ? into.append_child("svg") : CopyAncestry(node.parent(), into).append_child("g");
    for (const pugi::xml_attribute attribute : node.attributes()) copy.append_copy(attribute);
    copy.remove_attribute("transform");
    // An emptied copy that kept its id would pass for the original in AddDefinitions, which would
    // then not fetch the full one.
    copy.remove_attribute("id");
    return copy;
}

}  // namespace

Svg::Svg(const Path& file) : file_(file) {
    Load(document_, file);
    Load(kit_, ArtRoot(file) / "kit.svg");
}

std::vector<float> Svg::Numbers(pugi::xml_node node, const char* attribute, size_t count,
                                float fallback) const {
    if (!node.attribute(attribute)) return std::vector<float>(count, fallback);
    std::string text = node.attribute(attribute).value();
    std::ranges::replace(text, ',', ' ');
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(text)) numbers.push_back(ToNumber(word, file_));
    if (numbers.size() != count) {
        Fail(attribute + ("=\"" + text + "\" needs " + std::to_string(count) + " numbers"));
    }
    return numbers;
}

Rect Svg::ViewBox() const {
    const auto box = Numbers(root(), "viewBox", 4);
    // A missing viewBox reads as four zeros, so this catches it along with an empty one.
    if (box[2] <= 0 || box[3] <= 0) Fail("has no viewBox");
    return {{box[0], box[1]}, {box[2], box[3]}};
}

Canvas Svg::Render(float density) const {
    pugi::xml_document copy;
    copy.reset(document_);
    AddDefinitions(copy.document_element());
    return Rasterize(copy.document_element(), ViewBox(), density);
}

Canvas Svg::RenderPiece(pugi::xml_node piece, pugi::xml_node parent, Vec2 pivot, float density) const {
    pugi::xml_document alone;
    pugi::xml_node shifted = CopyAncestry(parent, alone).append_child("g");
    // A pivot at (100, 40) moves the piece by (-100, -40), which puts the pivot on the origin. The
    // piece's own transform still applies inside this group.
    Set(shifted, "transform", "translate(" + std::to_string(-pivot.x) + ' ' + std::to_string(-pivot.y) + ')');
    shifted.append_copy(piece);
    pugi::xml_node svg = alone.document_element();
    for (const auto& style : document_.select_nodes("//style")) svg.append_copy(style.node());
    AddDefinitions(svg);

    const Rect ink = Rasterize(svg, kSearchArea, kSearchDensity).InkArea();
    // One coarse pixel is 8 units wide, so the area grows by that much to take in edges that the
    // first pass placed only roughly. This call replaces the view box that the first one set.
    return Rasterize(svg, Grown(ink, 1 / kSearchDensity), density).Trimmed();
}

// Copies in what `svg` refers to but lacks, from the source or else from the kit.
void Svg::AddDefinitions(pugi::xml_node svg) const {
    std::vector<std::string> wanted;
    CollectReferences(svg, wanted);
    pugi::xml_node definitions = svg.append_child("defs");
    while (!wanted.empty()) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        // Copies land inside `svg`, so an id wanted twice, or by definitions that refer to each
        // other, is copied once and the loop ends.
        if (FindId(svg, id)) continue;
        // The source's own definition wins over one in the kit with the same id.
        pugi::xml_node found = FindId(document_, id);
        if (!found) found = FindId(kit_, id);
        if (!found) Fail("nothing has the id \"" + id + '"');
        // A copy can refer to more: a gradient that takes its stops from another puts that one on
        // the list.
        CollectReferences(definitions.append_copy(found), wanted);
    }
}

Canvas Svg::Rasterize(pugi::xml_node svg, const Rect& area, float density) const {
    Canvas canvas(area, density);
    const Rect& view = canvas.area();
    std::ostringstream box, out;
    box << view.min.x << ' ' << view.min.y << ' ' << view.size.x << ' ' << view.size.y;
    Set(svg, "viewBox", box.str());
    svg.remove_attribute("width");
    svg.remove_attribute("height");
    svg.print(out, "", pugi::format_raw);
    const std::string text = out.str();

    const Placed restore(canvas.context(), Affine{});
    // The viewport below is in pixels, so a scale left on the context would apply twice.
    cairo_identity_matrix(canvas.context());
    const RsvgRectangle viewport{0, 0, double(canvas.width()), double(canvas.height())};
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
        g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error))
        Fail(error->message);
    return canvas;
}

}  // namespace zimblora::bake
