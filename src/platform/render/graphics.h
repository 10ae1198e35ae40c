#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zimblora {

// A backend derives its own. A plain one has no pixels: it is the placeholder for the image of its name.
struct Texture {
    virtual ~Texture() = default;

    std::string name;
    int width = 4;  // pixels
    int height = 4;
    float density = 1;  // pixels to a world unit: 2 for "@2x"

    bool IsPlaceholder() const { return width <= 32 || height <= 32; }
    Vec2 Size() const { return Vec2(width, height) / density; }
};

struct Quad {
    const Texture* texture = nullptr;  // null: plain colour
    std::array<Vec2, 4> corners{};     // in the world: top left, top right, bottom right, bottom left
    Rect uv{{0, 0}, {1, 1}};           // v runs down
    Color top = kWhite;
    Color bottom = kWhite;

    // Its sides along the axes, though it may be mirrored.
    bool IsUpright() const { return corners[0].y == corners[1].y && corners[0].x == corners[3].x; }

    static Quad Of(const Texture* texture, const Affine& toWorld, const Rect& area, const Rect& uv,
                   Color color) {
        return {texture,
                {toWorld(Vec2(area.left(), area.top())), toWorld(area.max()),
                 toWorld(Vec2(area.right(), area.bottom())), toWorld(area.min)},
                uv,
                color,
                color};
    }
};

using DrawList = std::vector<Quad>;  // back to front

// What a backend does with pictures. Textures are clamped, filtered, and have straight alpha.
class Graphics {
public:
    static constexpr int kLargestImage = 4096;  // pixels a side

    virtual ~Graphics() = default;

    // Null when the bytes are no image, a damaged one or one that is too large.
    virtual std::shared_ptr<Texture> Decode(std::string_view bytes) = 0;
    // It holds nothing certain until it is written; null when it cannot be made.
    virtual std::shared_ptr<Texture> MakeTexture(int width, int height) = 0;
    // Writes rows of RGBA bytes, `width` pixels each, with their top left corner at x, y.
    virtual void Write(Texture& texture, int x, int y, int width, std::span<const std::uint8_t> pixels) = 0;
};

}  // namespace zimblora
