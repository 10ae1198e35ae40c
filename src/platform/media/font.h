#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace zimblora {

// One typeface. It is never hinted, so text measures the same at every size and on every backend.
class Font {
public:
    // In ems, from the glyph's origin on the baseline.
    struct Metrics {
        Rect ink;
        float advance = 0;
    };
    struct Bitmap {
        Rect area;                           // in pixels, from the glyph's origin
        std::vector<std::uint8_t> coverage;  // rows from the top
    };

    // Bytes that are missing or damaged are logged under the font's name, and all their glyphs are blank.
    Font(std::string_view name, std::string bytes);
    Font(const Font&) = delete;
    ~Font();

    const Metrics& Measure(char32_t character) {
        const auto [entry, isNew] = metrics_.try_emplace(character);
        if (isNew) entry->second = MeasureGlyph(character);
        return entry->second;
    }
    float CapitalHeight() { return Measure(U'H').ink.top(); }
    // The glyph, grown by `rim` pixels all round with round corners.
    Bitmap Rasterise(char32_t character, int emPixels, float rim);

private:
    struct Face;  // the library's

    Metrics MeasureGlyph(char32_t character);

    std::unique_ptr<Face> face_;  // null when there is none
    std::map<char32_t, Metrics> metrics_;
};

}  // namespace zimblora
