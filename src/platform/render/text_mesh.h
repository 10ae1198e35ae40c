#pragma once

#include "platform/render/renderer.h"

namespace zimblora {

inline constexpr std::string_view kAndika = "Andika";
inline constexpr std::string_view kComfortaa = "Comfortaa";

// Outlined text, in UTF-8, with "\n" between its centred lines.
class TextMesh final : public Renderer {
public:
    // A line is as wide as its ink and as high as the font's capitals, so Й and Д share the baseline of А.
    enum class Anchor { middleCenter, upperRight };

    std::string text;
    std::string font{kAndika};  // "Fonts/<font>"
    int fontSize = 100;         // the size at which GetCharacterInfo measures
    float characterSize = 100;  // the em, in world units
    Color topColor = kWhite;
    Color bottomColor = kWhite;
    Color outlineColor = kBlack;
    float outlineWidth = 0;  // in quarters of the em: 0.26 is a bold rim, 0 none
    Anchor anchor = Anchor::middleCenter;

    void SetFill(Color color) { topColor = bottomColor = color; }
    // The ink of the text's first character at `fontSize`, from its origin on the baseline; a space is its
    // advance wide.
    Rect GetCharacterInfo() const;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) const override;
};

}  // namespace zimblora
