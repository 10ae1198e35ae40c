#include "platform/media/font.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

// Ours is the only use of the rasteriser, so its code is here too. It trusts what the tables say, so a font
// is checked before the rasteriser sees it (see FontCheck).
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#include <stb/stb_truetype.h>
#pragma GCC diagnostic pop

namespace zimblora {
namespace {

constexpr float kFlatness = 0.05f;  // pixels that a curve may stray from the lines that draw it

// The rasteriser reads a font wherever its tables point, never asking whether that lies within the file, and
// follows a composite glyph's parts without end; a damaged font would make it read, and write, outside memory
// or recurse until the stack runs out. This checks, before the rasteriser sees a font, that all it will read
// lies within the file: the table directory, the tables it reads (character map, head, horizontal header and
// metrics, glyph locations, glyphs, maximum profile), the character map's subtable, and each glyph's outline;
// and that a composite glyph's parts are few and do not contain the glyph itself. Kerning is never asked for,
// so its tables are not read.
class FontCheck {
public:
    explicit FontCheck(std::string_view file) : file_(file) {}

    bool Passes() {
        const Table whole{0, file_.size()};
        const std::uint32_t version = Read(whole, 0, 4);
        if (version != 0x00010000 && version != 0x74727565) return false;  // one font, with TrueType outlines
        const Table head = Find("head"), maxp = Find("maxp"), hhea = Find("hhea"), hmtx = Find("hmtx");
        const Table loca = Find("loca"), cmap = Find("cmap");
        glyf_ = Find("glyf");
        emUnits_ = Read(head, 18, 2);
        const std::uint32_t locaFormat = Read(head, 50, 2);
        glyphs_ = Read(maxp, 4, 2);
        const std::uint32_t longMetrics = Read(hhea, 34, 2);
        if (!fine_ || emUnits_ < 16 || emUnits_ > 16384 || locaFormat > 1 || glyphs_ == 0 ||
            longMetrics == 0 || longMetrics > glyphs_)
            return false;
        Read(hmtx, 4 * longMetrics + 2 * (glyphs_ - longMetrics) - 1, 1);
        const int entry = locaFormat == 0 ? 2 : 4;
        for (std::uint32_t glyph = 0; glyph <= glyphs_; ++glyph) {
            locations_.push_back(Read(loca, glyph * entry, entry) * (entry == 2 ? 2 : 1));
            if (glyph > 0 && locations_[glyph] < locations_[glyph - 1]) return false;
        }
        if (!fine_ || locations_.back() > glyf_.size) return false;
        points_.assign(glyphs_, kUnknown);
        for (std::uint32_t glyph = 0; glyph < glyphs_ && fine_; ++glyph) Points(glyph, 0);
        return fine_ && CharacterMapPasses(cmap);
    }

private:
    struct Table {
        std::uint64_t at = 0, size = 0;
    };
    static constexpr std::uint32_t kUnknown = ~0u, kBeingCounted = ~0u - 1;
    static constexpr std::uint32_t kMostPoints = 1 << 16;  // in a glyph with all its parts
    static constexpr int kDeepestPart = 8;                 // parts within parts; fonts have two or three

    // The big-endian number of `size` bytes at `at` within the table; outside it, the font fails and it is 0.
    std::uint32_t Read(Table table, std::uint64_t at, std::uint64_t size) {
        if (at > table.size || size > table.size - at) {
            fine_ = false;
            return 0;
        }
        std::uint32_t value = 0;
        for (std::uint64_t i = 0; i < size; ++i) value = value << 8 | std::uint8_t(file_[table.at + at + i]);
        return value;
    }
    bool Inside(Table table, std::uint64_t at, std::uint64_t size) {
        if (size > 0) Read(table, at + size - 1, 1);
        return fine_ && at <= table.size;
    }

    // The first table with the tag, as the rasteriser finds it; one missing or not within the file fails.
    Table Find(const char (&tag)[5]) {
        const Table whole{0, file_.size()};
        const std::uint32_t wanted = std::uint32_t(tag[0]) << 24 | tag[1] << 16 | tag[2] << 8 | tag[3];
        for (std::uint32_t i = 0, count = Read(whole, 4, 2); i < count && fine_; ++i) {
            if (Read(whole, 12 + 16 * i, 4) != wanted) continue;
            const Table table{Read(whole, 12 + 16 * i + 8, 4), Read(whole, 12 + 16 * i + 12, 4)};
            if (Inside(whole, table.at, table.size)) return table;
        }
        fine_ = false;
        return {};
    }

    // How many points the glyph's outline has, with all its parts; a glyph that fails makes the font fail.
    std::uint32_t Points(std::uint32_t glyph, int depth) {
        if (points_[glyph] == kBeingCounted || depth > kDeepestPart) fine_ = false;
        if (!fine_ || points_[glyph] != kUnknown) return fine_ ? points_[glyph] : 0;
        points_[glyph] = kBeingCounted;
        const Table outline{glyf_.at + locations_[glyph], locations_[glyph + 1] - locations_[glyph]};
        std::uint64_t points = 0;
        const auto number = [&](std::uint64_t at) { return static_cast<std::int16_t>(Read(outline, at, 2)); };
        const int contours = outline.size == 0 ? 0 : number(0);
        if (outline.size > 0 &&
            (number(6) - number(2) > 4 * int(emUnits_) || number(8) - number(4) > 4 * int(emUnits_)))
            fine_ = false;  // a box many ems across, which would be rasterised at a size without end
        if (contours > 0) {
            // Each contour of two points or more, so that the rasteriser's reckoning of its vertices holds.
            for (std::uint32_t contour = 0, end = 0; int(contour) < contours && fine_;
                 ++contour, points = end + 1) {
                end = Read(outline, 10 + 2 * contour, 2);
                if (end < points + 1) fine_ = false;
            }
            std::uint64_t at = 12 + 2 * contours + Read(outline, 10 + 2 * contours, 2), coordinates = 0;
            for (std::uint64_t point = 0; point < points && fine_;) {
                const std::uint32_t flags = Read(outline, at++, 1);
                const std::uint64_t repeats =
                    std::min<std::uint64_t>(1 + (flags & 8 ? Read(outline, at++, 1) : 0), points - point);
                // A coordinate takes a byte when short, none when it repeats the last one, and two otherwise
                const auto bytes = [&](std::uint32_t isShort, std::uint32_t isSame) {
                    return flags & isShort ? 1 : flags & isSame ? 0 : 2;
                };
                coordinates += repeats * (bytes(2, 16) + bytes(4, 32));
                point += repeats;
            }
            Inside(outline, at, coordinates);
        } else if (contours < 0) {
            std::uint64_t at = 10;
            for (bool more = true; more && fine_;) {
                const std::uint32_t flags = Read(outline, at, 2), part = Read(outline, at + 2, 2);
                // The rasteriser only places parts by offsets, not by matching points
                if (!(flags & 2) || part >= glyphs_) fine_ = false;
                at += 4 + (flags & 1 ? 4 : 2) + (flags & 8 ? 2 : flags & 64 ? 4 : flags & 128 ? 8 : 0);
                Inside(outline, 0, at);
                if (fine_) points += Points(part, depth + 1);
                more = flags & 32;
            }
        }
        if (points > kMostPoints) fine_ = false;
        return points_[glyph] = static_cast<std::uint32_t>(points);
    }

    // The subtable the rasteriser chooses (the last that maps Unicode), with all it may read within it.
    bool CharacterMapPasses(Table cmap) {
        std::uint64_t chosen = 0;
        for (std::uint32_t i = 0, count = Read(cmap, 2, 2); i < count && fine_; ++i) {
            const std::uint32_t platform = Read(cmap, 4 + 8 * i, 2), encoding = Read(cmap, 6 + 8 * i, 2);
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
                chosen = Read(cmap, 8 + 8 * i, 4);
        }
        if (!fine_ || chosen == 0 || chosen > cmap.size) return false;
        const Table map{cmap.at + chosen, cmap.size - chosen};
        switch (Read(map, 0, 2)) {
            case 0: return Inside(map, 0, Read(map, 2, 2));
            case 6: return Inside(map, 10, 2 * std::uint64_t(Read(map, 8, 2)));
            case 12:
            case 13: return Inside(map, 16, 12 * std::uint64_t(Read(map, 12, 4)));
            case 4: {
                // The search's steps as the number of segments gives them, so that it stays within them
                const std::uint32_t segments = Read(map, 6, 2) / 2;
                std::uint32_t range = 1, selector = 0;
                while (range * 2 <= segments) range *= 2, ++selector;
                if (segments == 0 || Read(map, 8, 2) != 2 * range || Read(map, 10, 2) != selector ||
                    Read(map, 12, 2) != 2 * (segments - range) || !Inside(map, 0, 16 + 8 * segments))
                    return false;
                for (std::uint32_t segment = 0; segment < segments && fine_; ++segment) {
                    const std::uint32_t end = Read(map, 14 + 2 * segment, 2);
                    const std::uint32_t start = Read(map, 16 + 2 * segments + 2 * segment, 2);
                    const std::uint64_t offsetAt = 16 + 6 * segments + 2 * segment,
                                        offset = Read(map, offsetAt, 2);
                    if (offset != 0 && start <= end) Inside(map, offsetAt + offset, 2 * (end - start + 1));
                }
                return fine_;
            }
            default: return false;
        }
    }

    std::string_view file_;
    bool fine_ = true;
    Table glyf_;
    std::uint32_t emUnits_ = 0, glyphs_ = 0;
    std::vector<std::uint64_t> locations_;  // of each glyph within the glyph table, and of the table's end
    std::vector<std::uint32_t> points_;     // each glyph's, once counted
};

// The character's glyph. A damaged character map may name one the font lacks, whose metrics would be read.
int GlyphOf(const stbtt_fontinfo& font, char32_t character) {
    const int glyph = stbtt_FindGlyphIndex(&font, static_cast<int>(character));
    return glyph < font.numGlyphs ? glyph : 0;
}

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
    if (!FontCheck(face_->bytes).Passes() || !stbtt_InitFont(&face_->info, data, 0)) {
        face_.reset();
        log::Error("No font " + std::string(name));
    }
}

Font::~Font() = default;

Font::Metrics Font::MeasureGlyph(char32_t character) {
    if (!face_) return {};
    const stbtt_fontinfo& font = face_->info;
    const int glyph = GlyphOf(font, character);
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
    const int glyph = GlyphOf(font, character);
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
