#pragma once

#include "platform/engine.h"

namespace zimblora {

// One character of the spelled name, measured when it is first asked.
class AnimalsNameLettersStruct {
public:
    static constexpr Vec2 kOffset{20, 10};  // only x is used: the gap to the next character

    explicit AnimalsNameLettersStruct(TextMesh& mesh) : textMexhLetter(mesh), text(mesh.text) {}

    // Width, height, x and y of the mesh's first character, in world units.
    static Vec4 GetCharacterSizeInfo(const TextMesh& mesh) {
        const Rect glyph = mesh.GetCharacterInfo();
        return Vec4(glyph.size, glyph.min) * mesh.characterSize / static_cast<float>(mesh.fontSize);
    }

    TextMesh& TextMexhLetter() const { return *textMexhLetter; }
    const std::string& Text() const { return text; }
    Vec2 Offset() const { return kOffset; }
    Vec2 Size() {
        if (!std::exchange(isInit, true)) size = glm::abs(GetCharacterSizeInfo(*textMexhLetter));
        return size;
    }

    bool isInit = false;  // clear it to measure again

private:
    Ref<TextMesh> textMexhLetter;
    std::string text;
    Vec2 size{};
};

}  // namespace zimblora
