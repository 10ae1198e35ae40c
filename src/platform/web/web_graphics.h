#pragma once

#include "platform/render/graphics.h"

namespace zimblora {

// Pictures through the page's WebGL. The browser decodes images, so the module never holds their pixels.
class WebGraphics final : public Graphics {
public:
    std::shared_ptr<Texture> Decode(std::string_view bytes) override;
    std::shared_ptr<Texture> MakeTexture(int width, int height) override;
    void Write(Texture& texture, int x, int y, int width, std::span<const std::uint8_t> pixels) override;

    // Shows the world's `view` as large as it fits on a canvas of `canvas` pixels, between black bars.
    void Draw(const DrawList& list, const Rect& view, Vec2 canvas);
    // Where Draw puts `view`, in pixels from the canvas's bottom left corner.
    static Rect Viewport(const Rect& view, Vec2 canvas);

private:
    struct Vertex {
        Vec2 position;  // in clip space
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  // straight alpha
    };

    std::shared_ptr<Texture> NewTexture(int width, int height);

    int latestId_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<std::int32_t> runs_;  // pairs of a texture id and its count of quads
};

}  // namespace zimblora
