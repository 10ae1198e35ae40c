#pragma once

#include <vector>

#include "platform/geometry.h"

namespace zimblora {

struct LetterEaterObjectColorStruct {
    // From components of 0 to 255.
    LetterEaterObjectColorStruct(Vec3 inner, Vec3 border)
        : innerColor(inner / 255.f, 1), borderColor(border / 255.f, 1) {}

    Color innerColor;
    Color borderColor;
};

// The colours of the bonus stage's tiles.
class LetterColor {
public:
    static const LetterEaterObjectColorStruct& GetRndColor();
    static void ColorInit();

private:
    static inline std::vector<LetterEaterObjectColorStruct> list_Color;
};

}  // namespace zimblora
