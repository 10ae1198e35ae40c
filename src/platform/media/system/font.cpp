/*
 * Loads a font from memory with FreeType, measures its characters in ems and draws them as
 * coverage bitmaps. Each call loads its character into the face's single glyph slot, over whatever
 * the last call left there. If loading fails, `face_` is empty, and measuring and drawing then
 * give empty results.
 */
#include "platform/media/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "platform/log.h"

namespace zimblora {
namespace {

constexpr float kSubpixels = 64;  // FreeType's lengths are 26.6 fixed point

}  // namespace

// FreeType reads from `bytes` as long as the face is open and keeps no copy, so the two live and
// die together.
struct Font::Face {
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // This closes the face too. It runs before the members are destroyed, so `bytes` is still
    // there.
    ~Face() { FT_Done_FreeType(library); }
};

Font::Font(std::string_view name, std::string bytes) : face_(new Face{.bytes = std::move(bytes)}) {
    auto& [file, library, face] = *face_;
    if (FT_Init_FreeType(&library) ||
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), std::ssize(file), 0,
                           &face)) {
        face_.reset();
        log::Error("No font " + std::string(name));
    }
}

Font::~Font() = default;

Font::Metrics Font::MeasureGlyph(char32_t character) {
    if (!face_ || FT_Load_Char(face_->face, character, FT_LOAD_NO_SCALE)) return {};
    const FT_GlyphSlot glyph = face_->face->glyph;
    // Index 0 is the font's glyph for a missing character, which is still measured below.
    if (glyph->glyph_index == 0) {
        log::Warning("The font has no character " + std::to_string(static_cast<unsigned>(character)));
    }
    const FT_Glyph_Metrics& metrics = glyph->metrics;
    // Unscaled metrics are in font units: an advance of 512 in an em of 2048 becomes 0.25.
    const float em = face_->face->units_per_EM;
    return {.ink = {Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) / em,
                    Vec2(metrics.width, metrics.height) / em},
            .advance = static_cast<float>(metrics.horiAdvance) / em};
}

Font::Bitmap Font::Rasterise(char32_t character, int emPixels, float rim) {
    FT_Glyph glyph = nullptr;
    if (!face_ || FT_Set_Pixel_Sizes(face_->face, 0, emPixels) ||
        FT_Load_Char(face_->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->face->glyph, &glyph)) {
        return {};
    }
    if (FT_Stroker stroker = nullptr; rim > 0 && !FT_Stroker_New(face_->library, &stroker)) {
        // A rim of 1.5 pixels is a radius of 96 here.
        FT_Stroker_Set(stroker, std::lround(rim * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Swaps the glyph for its outline grown outwards, and frees the old one.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    Bitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const int rows = static_cast<int>(drawn.bitmap.rows);
        // `top` counts up from the baseline to the top row: with 10 and 14 rows, the area starts
        // at -4.
        bitmap.area = {Vec2(drawn.left, drawn.top - rows), Vec2(drawn.bitmap.width, rows)};
        for (int y = 0; y < rows; ++y) {
            // A row in the buffer may be longer than the drawn width, so rows are stepped by pitch
            // and copied by width.
            const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + drawn.bitmap.width);
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace zimblora
