#pragma once

#include "platform/render/graphics.h"
#include "platform/render/presenting.h"

namespace zimblora {

// Pictures through the page's WebGL. The browser decodes images, so the module never holds their pixels.
class WebGraphics final : public Graphics {
public:
    std::shared_ptr<Texture> Decode(std::string_view bytes) override;
    std::shared_ptr<Texture> MakeTexture(int width, int height) override;
    void Write(Texture& texture, int x, int y, int width, std::span<const std::uint8_t> pixels) override;

    // Draws the list, unless the canvas shows just that already, as the desktop's window does.
    void Show(const DrawList& list, const Letterbox& letterbox);
    // The next Show draws whatever it is given: the canvas may have lost its picture, or a picture came late.
    void Redraw() { shown_.Forget(); }

private:
    struct Vertex {
        Vec2 position;  // in clip space
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  // straight alpha
    };

    std::shared_ptr<Texture> NewTexture(int width, int height);
    void Draw(const DrawList& list, const Letterbox& letterbox);

    int latestId_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::int32_t> runs_;  // pairs of a texture id and its count of quads
    ShownFrame shown_;
};

}  // namespace zimblora
