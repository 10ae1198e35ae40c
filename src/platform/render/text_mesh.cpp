/*
 * Decodes UTF-8, lays the characters out in ems and turns them into quads. The font gives the
 * measures for the layout, and the glyph cache the pictures for drawing. Bounds and drawing each
 * lay the text out afresh, so the public fields may change at any time without a layout going
 * stale.
 */
#include "platform/render/text_mesh.h"

#include <bit>

#include "platform/engine.h"

namespace zimblora {
namespace {

constexpr float kLineSpacing = 1.2f;       // ems
// An outlineWidth of 0.26 makes a rim of 0.065 em; 0.1 would make 0.025 and is raised to the
// thinnest.
constexpr float kOutlineUnit = 0.25f;      // ems
constexpr float kThinnestOutline = 0.04f;  // of the em; any less is lost against a busy background

// A byte that belongs to no character is skipped.
std::u32string FromUtf8(std::string_view text) {
    std::u32string characters;
    int bytesDue = 0;
    char32_t character = 0;
    for (const unsigned char byte : text) {
        // The leading ones give the byte's part: none for ASCII, one for a continuation, more for
        // the first byte of a character that long.
        const int ones = std::countl_one(byte);
        if (ones == 1 && bytesDue == 0) continue;
        // Й is the bytes D0 99: the first leaves 0x10, the second adds 0x19 below it, and the
        // result is 0x419.
        character = (ones == 1 ? character << 6 : 0) | (byte & 0x7f >> ones);
        // A new first byte drops a character that was still unfinished, and one cut off by the end
        // of the text is never added.
        bytesDue = ones == 1 ? bytesDue - 1 : std::max(ones - 1, 0);
        if (bytesDue == 0) characters += character;
    }
    return characters;
}

// In ems, from the anchor.
struct Layout {
    struct Glyph {
        char32_t character;
        Vec2 origin;
    };
    std::vector<Glyph> glyphs;
    Rect bounds;
};

// Adds one line, centred on x = 0.
void AddLine(Layout& layout, Font& font, std::u32string_view line, float baseline) {
    // Marks where this line starts, so that the lines before it are not shifted again below.
    const std::size_t first = layout.glyphs.size();
    Rect ink;
    float pen = 0;
    for (const char32_t character : line) {
        // Control characters, such as a carriage return, take no room.
        if (character < U' ') continue;
        const Font::Metrics& metrics = font.Measure(character);
        // A space has no ink and only moves the pen.
        if (!metrics.ink.empty()) layout.glyphs.push_back({character, {pen, baseline}});
        ink = ink.Joined({metrics.ink.min + Vec2(pen, 0), metrics.ink.size});
        pen += metrics.advance;
    }
    // Centres the ink, not the advances: ink from 0.1 to 2.1 shifts by 1.1 and ends up from -1 to
    // 1.
    for (auto& glyph : std::span(layout.glyphs).subspan(first)) glyph.origin.x -= ink.center().x;
    // The height runs from baseline to capitals whatever the letters, so tails hang out of the
    // bounds and do not move the text.
    layout.bounds = layout.bounds.Joined({{-ink.size.x / 2, baseline}, {ink.size.x, font.CapitalHeight()}});
}

Layout LayOut(const TextMesh& mesh, Font& font) {
    const std::u32string text = FromUtf8(mesh.text);
    Layout layout;
    float baseline = 0;
    // Lines sit at 0, -1.2, -2.4 and so on. An empty line between others still takes its step, but
    // a newline at the very end adds no line.
    for (std::size_t start = 0; start < text.size(); baseline -= kLineSpacing) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        AddLine(layout, font, std::u32string_view(text).substr(start, end - start), baseline);
        start = end + 1;
    }
    const bool isCentred = mesh.anchor == TextMesh::Anchor::middleCenter;
    const Vec2 anchor = isCentred ? layout.bounds.center() : layout.bounds.max();
    // Moves the anchor to the origin, for glyphs and bounds alike.
    for (auto& glyph : layout.glyphs) glyph.origin -= anchor;
    layout.bounds.min -= anchor;
    return layout;
}

Rect Scaled(const Rect& rect, float factor) { return {rect.min * factor, rect.size * factor}; }

}  // namespace

Rect TextMesh::GetCharacterInfo() const {
    const std::u32string characters = FromUtf8(text);
    if (characters.empty()) return {};
    const auto& [ink, advance] = engine().glyphs.GetFont(font).Measure(characters.front());
    // A space with an advance of 0.25 at size 100 gives a width of 25 and no height.
    return Scaled(ink.empty() ? Rect{{}, {advance, 0}} : ink, static_cast<float>(fontSize));
}

Rect TextMesh::LocalBounds() const {
    return Scaled(LayOut(*this, engine().glyphs.GetFont(font)).bounds, characterSize);
}

void TextMesh::Draw(DrawList& list) const {
    GlyphCache& cache = engine().glyphs;
    Font& face = cache.GetFont(font);
    const Layout layout = LayOut(*this, face);
    const Affine toWorld = object().ToWorld() * Affine::Of({}, 0, Vec2(characterSize));
    // The em in world units times the screen's pixels per unit: 100 units on a screen of 1080 with
    // a view 2160 high make 50 pixels. The longer axis counts, so that stretched text stays sharp.
    const float emPixels = std::max(glm::length(toWorld.m[0]), glm::length(toWorld.m[1])) *
                           engine().screen.size.y / engine().camera.View().size.y;
    if (emPixels < 1) return;

    const auto drawAll = [&](float rim, Color top, Color bottom) {
        if (top.a <= 0 && bottom.a <= 0) return;
        const auto colorAt = [&](float y) {
            // The gradient runs from the baseline to the height of the capitals. Tails below keep
            // the bottom colour, and anything higher keeps the top one.
            return glm::mix(bottom, top, std::clamp(y / face.CapitalHeight(), 0.f, 1.f));
        };
        for (const auto& glyph : layout.glyphs) {
            const auto [texture, area, uv] = cache.GetPicture(face, glyph.character, emPixels, rim);
            if (!texture) continue;
            // The glyph's area starts at its own baseline, so the colours are the same on every
            // line.
            Quad quad =
                Quad::Of(texture, toWorld, {area.min + glyph.origin, area.size}, uv, colorAt(area.top()));
            quad.bottom = colorAt(area.bottom());
            list.push_back(quad);
        }
    };
    // Every outline lies under every fill, so that neighbours do not cut into each other.
    if (outlineWidth > 0)
        drawAll(std::max(outlineWidth * kOutlineUnit, kThinnestOutline), outlineColor, outlineColor);
    drawAll(0, topColor, bottomColor);
}

}  // namespace zimblora
