#pragma once

#include "platform/engine.h"

namespace zimblora {

// One character of the spelled name, measured when it is first asked.
class AnimalsNameLettersStruct {
public:
    static constexpr Vec2 kOffset{20, 10};  // only x is used: the gap to the next character

    explicit AnimalsNameLettersStruct(TextMesh& mesh) : textMexhLetter(mesh) {}

    // Width, height, x and y of the mesh's first character, in world units.
    static Vec4 GetCharacterSizeInfo(const TextMesh& mesh) {
        const Rect glyph = mesh.GetCharacterInfo();
        return Vec4(glyph.size, glyph.min) * mesh.characterSize / static_cast<float>(mesh.fontSize);
    }

    TextMesh& TextMexhLetter() const { return *textMexhLetter; }
    const std::string& Text() { return OnInit().text; }
    Vec2 Size() { return OnInit().size; }
    Vec2 Offset() { return OnInit().offset; }

    bool isInit = false;  // clear it to measure again

private:
    const AnimalsNameLettersStruct& OnInit() {
        if (std::exchange(isInit, true)) return *this;
        text = textMexhLetter->text;
        size = glm::abs(GetCharacterSizeInfo(*textMexhLetter));
        offset = kOffset;
        return *this;
    }

    Ref<TextMesh> textMexhLetter;
    std::string text;
    Vec2 size{};
    Vec2 offset{};
};

}  // namespace zimblora
