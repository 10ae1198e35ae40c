#include "platform/media/font.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

// Ours is the only use of the rasteriser, so its code is here too. It trusts what the tables say, as may we:
// the fonts come with the game.
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace zimblora {
namespace {

constexpr std::size_t kSmallestFont = 12;  // bytes: the table directory's header
constexpr float kFlatness = 0.05f;         // pixels that a curve may stray from the lines that draw it

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // in pixels, y down

    int Width() const { return x1 - x0; }
    int Height() const { return y1 - y0; }
    Rect Area() const { return {Vec2(x0, -y1), Vec2(Width(), Height())}; }
};

struct Edge {
    Vec2 from, to;
};

// The outline as straight edges, in pixels from the box's top left corner.
std::vector<Edge> Edges(stbtt_vertex* shape, int count, float scale, const Box& box) {
    int contours = 0;
    int* lengths = nullptr;
    stbtt__point* points = stbtt_FlattenCurves(shape, count, kFlatness / scale, &lengths, &contours, nullptr);
    const auto inBox = [&](const stbtt__point& point) {
        return Vec2(point.x * scale - box.x0, -point.y * scale - box.y0);
    };
    std::vector<Edge> edges;
    for (int contour = 0, first = 0; contour < contours; first += lengths[contour++]) {
        for (int i = 0, last = lengths[contour] - 1; i <= last; ++i)
            edges.push_back({inBox(points[first + (i == 0 ? last : i - 1)]), inBox(points[first + i])});
    }
    STBTT_free(points, nullptr);
    STBTT_free(lengths, nullptr);
    return edges;
}

// Whether each pixel's centre lies within the outline, which has no gaps.
std::vector<bool> Insides(const std::vector<Edge>& edges, const Box& box) {
    std::vector<bool> insides(box.Width() * box.Height());
    std::vector<std::pair<float, int>> crossings;  // where the row crosses the outline, and which way
    for (int y = 0; y < box.Height(); ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        crossings.clear();
        for (const auto& [from, to] : edges) {
            if ((from.y <= centre) == (to.y <= centre)) continue;
            crossings.emplace_back(from.x + (centre - from.y) / (to.y - from.y) * (to.x - from.x),
                                   from.y < to.y ? 1 : -1);
        }
        std::ranges::sort(crossings);
        int winding = 0;
        for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
            if ((winding += crossings[i].second) == 0) continue;
            const int start = std::max(0, static_cast<int>(std::ceil(crossings[i].first - 0.5f)));
            const int end = std::min(box.Width(), static_cast<int>(std::ceil(crossings[i + 1].first - 0.5f)));
            for (int x = start; x < end; ++x) insides[y * box.Width() + x] = true;
        }
    }
    return insides;
}

// A pixel is covered in full once its centre lies half a pixel inside the grown outline, and not at all once
// it lies half a pixel outside, which is what a straight edge across the pixel would cover.
std::vector<std::uint8_t> GrownCoverage(const std::vector<Edge>& edges, const Box& box, float rim) {
    const float ramp = rim + 0.5f;
    const float reach = ramp + 1;  // any farther, and the distance makes no difference
    std::vector<float> nearest(box.Width() * box.Height(), reach * reach);  // squared distances
    for (const auto& [from, to] : edges) {
        const Vec2 along = to - from;
        const Vec2 step = glm::dot(along, along) > 0 ? along / glm::dot(along, along) : Vec2(0);
        const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil(glm::min(from, to) - reach - 0.5f)), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::floor(glm::max(from, to) + reach - 0.5f)),
                                         glm::ivec2(box.Width(), box.Height()) - 1);
        for (int y = low.y; y <= high.y; ++y) {
            float* distances = &nearest[y * box.Width()];
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(x, y) + 0.5f - from;
                const Vec2 apart = offset - std::clamp(glm::dot(offset, step), 0.f, 1.f) * along;
                distances[x] = std::min(distances[x], glm::dot(apart, apart));
            }
        }
    }
    const std::vector<bool> insides = Insides(edges, box);
    std::vector<std::uint8_t> coverage(nearest.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        const float inward = insides[i] ? std::sqrt(nearest[i]) : -std::sqrt(nearest[i]);
        coverage[i] = static_cast<std::uint8_t>(std::lround(255 * std::clamp(inward + ramp, 0.f, 1.f)));
    }
    return coverage;
}

std::vector<std::uint8_t> Coverage(stbtt_vertex* shape, int count, float scale, const Box& box) {
    std::vector<std::uint8_t> coverage(box.Width() * box.Height());
    stbtt__bitmap bitmap{
        .w = box.Width(), .h = box.Height(), .stride = box.Width(), .pixels = coverage.data()};
    stbtt_Rasterize(&bitmap, kFlatness, shape, count, scale, scale, 0, 0, box.x0, box.y0, true, nullptr);
    return coverage;
}

}  // namespace

struct Font::Face {
    std::string bytes;
    stbtt_fontinfo info{};
};

Font::Font(std::string_view name, std::string bytes) : face_(new Face{.bytes = std::move(bytes)}) {
    const auto* data = reinterpret_cast<const unsigned char*>(face_->bytes.data());
    if (face_->bytes.size() < kSmallestFont || stbtt_GetNumberOfFonts(data) < 1 ||
        !stbtt_InitFont(&face_->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        face_.reset();
        log::Error("No font " + std::string(name));
    }
}

Font::~Font() = default;

Font::Metrics Font::MeasureGlyph(char32_t character) {
    if (!face_) return {};
    const stbtt_fontinfo& font = face_->info;
    const int glyph = stbtt_FindGlyphIndex(&font, static_cast<int>(character));
    if (glyph == 0)
        log::Warning("The font has no character " + std::to_string(static_cast<unsigned>(character)));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font, glyph, &advance, &bearing);
    Box box;  // in the font's units, y up
    stbtt_GetGlyphBox(&font, glyph, &box.x0, &box.y0, &box.x1, &box.y1);
    const float perEm = stbtt_ScaleForMappingEmToPixels(&font, 1);
    return {.ink = {Vec2(box.x0, box.y0) * perEm, Vec2(box.x1 - box.x0, box.y1 - box.y0) * perEm},
            .advance = static_cast<float>(advance) * perEm};
}

Font::Bitmap Font::Rasterise(char32_t character, int emPixels, float rim) {
    if (!face_) return {};
    const stbtt_fontinfo& font = face_->info;
    const int glyph = stbtt_FindGlyphIndex(&font, static_cast<int>(character));
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(emPixels));
    Box box;
    stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
    if (box.Width() <= 0 || box.Height() <= 0) return {};
    if (rim > 0) {
        const int padding = static_cast<int>(std::ceil(rim)) + 1;
        box = {box.x0 - padding, box.y0 - padding, box.x1 + padding, box.y1 + padding};
    }
    stbtt_vertex* shape = nullptr;
    const int count = stbtt_GetGlyphShape(&font, glyph, &shape);
    Bitmap bitmap{.area = box.Area(),
                  .coverage = rim > 0 ? GrownCoverage(Edges(shape, count, scale, box), box, rim)
                                      : Coverage(shape, count, scale, box)};
    stbtt_FreeShape(&font, shape);
    return bitmap;
}

}  // namespace zimblora
