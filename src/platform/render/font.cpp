/*
 * Opens a typeface with FreeType, measures its glyphs in ems and draws them as 8-bit coverage.
 * Measurements come from the unscaled outlines and are kept by character, while each bitmap is
 * drawn anew at the size asked for. A null face_ marks a font that failed to load, and both
 * methods then give blank results.
 */
#include "platform/render/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include "platform/log.h"

namespace zimblora {
namespace {

constexpr float kSubpixels = 64;  // FreeType's lengths are 26.6 fixed point

}  // namespace

Font::Font(const std::filesystem::path& file) {
    // FreeType returns 0 for success, so the first failure ends the chain.
    if (FT_Init_FreeType(&library_) || FT_New_Face(library_, file.string().c_str(), 0, &face_)) {
        face_ = nullptr;
        log::Error("No font " + file.string());
    }
}

// This closes the face too, as the library owns it.
Font::~Font() { FT_Done_FreeType(library_); }

const Font::Metrics& Font::Measure(char32_t character) {
    // The entry is made before loading, so a character that fails stays blank and is not tried
    // again. Entries of a map do not move, so references returned earlier stay good.
    const auto [entry, isNew] = metrics_.try_emplace(character);
    if (isNew && face_ && !FT_Load_Char(face_, character, FT_LOAD_NO_SCALE)) {
        // Glyph 0 is the font's own sign for a missing character; it is still measured.
        if (face_->glyph->glyph_index == 0) {
            log::Warning("The font has no character " + std::to_string(static_cast<unsigned>(character)));
        }
        const FT_Glyph_Metrics& glyph = face_->glyph->metrics;
        const float em = face_->units_per_EM;
        // In font units until divided: an advance of 500 in an em of 1000 is 0.5. The bearing is
        // the top of the ink, so the height is taken off to get its bottom.
        entry->second = {.ink = {Vec2(glyph.horiBearingX, glyph.horiBearingY - glyph.height) / em,
                                 Vec2(glyph.width, glyph.height) / em},
                         .advance = static_cast<float>(glyph.horiAdvance) / em};
    }
    return entry->second;
}

Font::Bitmap Font::Rasterise(char32_t character, int emPixels, float rim) {
    FT_Glyph glyph = nullptr;
    if (!face_ || FT_Set_Pixel_Sizes(face_, 0, emPixels) ||
        FT_Load_Char(face_, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->glyph, &glyph)) {
        return {};
    }
    if (FT_Stroker stroker = nullptr; rim > 0 && !FT_Stroker_New(library_, &stroker)) {
        // A rim of 2.5 pixels is passed as 160.
        FT_Stroker_Set(stroker, std::lround(rim * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border only, filled, and puts it in place of the glyph it was made from.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    Bitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        const int rows = static_cast<int>(drawn.bitmap.rows);
        // FreeType gives the top row's height above the baseline, and the area wants its bottom.
        bitmap.area = {Vec2(drawn.left, drawn.top - rows), Vec2(drawn.bitmap.width, rows)};
        for (int y = 0; y < rows; ++y) {
            // A row may be padded to its pitch, so the rows are copied one by one without the
            // padding.
            const std::uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + drawn.bitmap.width);
        }
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace zimblora
