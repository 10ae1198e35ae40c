/*
 * Lays all pictures of an Art out on one page, then writes the page's images and a JSON index of
 * where each picture is. The bone images are checked first, so that a missing one stops the bake
 * before anything is written.
 */
#include "atlas_writer.h"

#include "packing.h"
#include "platform/art/atlas.h"

namespace zimblora::bake {
namespace {

// In pixels of the @2x image.
constexpr int kMaxSide = 4096;
constexpr int kPadding = 2;  // on every side of a picture

}  // namespace

void WriteAtlas(const Art& art, const std::string& name, const Path& resources, Compression compression) {
    art.CheckBoneImages();
    std::vector<glm::ivec2> boxes;
    for (const auto& [imageName, image] : art.images) {
        // Room for the padding on both sides: a 100 x 50 picture takes a 104 x 54 box.
        boxes.push_back(glm::ivec2(image.width(), image.height()) + 2 * kPadding);
    }
    const auto packing = PackBoxes(boxes, kMaxSide);
    if (!packing)
        throw BakeError(name, "its drawings do not fit in " + std::to_string(kMaxSide) + " pixels a side");

    const Canvas page({{}, packing->size}, 1);
    // Taken from the canvas and not from the packing, because Canvas rounds up to even sizes: a
    // packed width of 301 gives a page of 302, and the uv fractions must be of that.
    const Vec2 pageSize = page.area().size;
    Atlas atlas{.name = name, .rigs = {art.rigs.begin(), art.rigs.end()}};
    // Corners come in the order of `boxes`, so this loop must go through the map in the same order
    // as the one above.
    auto corner = packing->corners.begin();
    for (const auto& [imageName, image] : art.images) {
        const Rect place{*corner++ + kPadding, Vec2(image.width(), image.height())};
        cairo_set_source_surface(page.context(), image.surface(), place.min.x, place.min.y);
        cairo_paint(page.context());
        atlas.images[imageName] = {.uv = {place.min / pageSize, place.size / pageSize},
                                   .area = FlipY(image.area())};
    }
    const Path stem = resources / "Images/Atlas" / name;
    WriteImages(page, stem, compression);
    WriteFile(stem.string() + ".json", ToJson(atlas));
}

}  // namespace zimblora::bake
