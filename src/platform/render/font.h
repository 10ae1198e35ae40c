#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/geometry.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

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

    // A font that is missing or damaged is logged, and all its glyphs are blank.
    explicit Font(const std::filesystem::path& file);
    Font(const Font&) = delete;
    ~Font();

    const Metrics& Measure(char32_t character);
    float CapitalHeight() { return Measure(U'H').ink.top(); }
    // The glyph, grown by `rim` pixels all round.
    Bitmap Rasterise(char32_t character, int emPixels, float rim);

private:
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::map<char32_t, Metrics> metrics_;
};

}  // namespace zimblora
