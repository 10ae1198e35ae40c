/*
 * Gives each texture a number that the page knows it by, and turns a draw list into vertices and
 * runs that the page draws in one call. A texture here holds only its number and size, while its
 * pixels go to the page through Decode or Write. Show skips a frame that matches the last one, so
 * whatever alters the picture without altering the list has to make shown_ forget it.
 */
#include "platform/web/web_graphics.h"

#include "platform/media/image_file.h"
#include "platform/web/page.h"

namespace zimblora {
namespace {

struct WebTexture final : Texture {
    ~WebTexture() override { page::texture_free(id); }

    int id = 0;
};

// A quad without a texture gives 0, the page's plain colour. Real numbers start at 1, so the two
// never clash.
int IdOf(const Texture* texture) {
    const auto* own = dynamic_cast<const WebTexture*>(texture);
    return own ? own->id : 0;
}

std::array<std::uint8_t, 4> ToBytes(Color color) {
    // Adding 0.5 rounds, as the conversion cuts off the fraction: 0.5 becomes 127.5, then 128.
    // Without the clamp, a value above 1 would not fit a byte.
    const glm::vec<4, std::uint8_t> bytes(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

std::shared_ptr<Texture> WebGraphics::Decode(std::string_view bytes) {
    const auto image = MeasureImage(bytes);
    auto texture = image ? NewTexture(image->width, image->height) : nullptr;
    if (texture) page::texture_decode(IdOf(texture.get()), bytes.data(), static_cast<int>(bytes.size()));
    return texture;
}

std::shared_ptr<Texture> WebGraphics::MakeTexture(int width, int height) {
    auto texture = NewTexture(width, height);
    if (texture) page::texture_create(IdOf(texture.get()), width, height);
    return texture;
}

std::shared_ptr<Texture> WebGraphics::NewTexture(int width, int height) {
    if (width <= 0 || height <= 0 || width > kLargestImage || height > kLargestImage) return nullptr;
    shown_.Forget();  // it may take the place of one just freed
    auto texture = std::make_shared<WebTexture>();
    texture->id = ++latestId_;
    texture->width = width;
    texture->height = height;
    return texture;
}

void WebGraphics::Write(Texture& texture, int x, int y, int width, std::span<const std::uint8_t> pixels) {
    // New pixels in the same texture leave the draw list equal, and the next frame would be
    // skipped.
    shown_.Forget();
    // Four bytes a pixel: 2560 bytes at a width of 64 are 10 rows. The width must not be 0.
    const int height = static_cast<int>(pixels.size()) / (4 * width);
    page::texture_write(IdOf(&texture), x, y, width, height, pixels.data());
}

void WebGraphics::Show(const DrawList& list, const Letterbox& letterbox) {
    if (shown_.Update(list, letterbox.Viewport())) Draw(list, letterbox);
}

void WebGraphics::Draw(const DrawList& list, const Letterbox& letterbox) {
    const Rect& view = letterbox.view;
    vertices_.clear();
    runs_.clear();
    for (const Quad& quad : list) {
        const int id = IdOf(quad.texture);
        // Only neighbours share a run, which keeps the drawing order: textures 5, 5, 0, 5 give (5,
        // 2), (0, 1), (5, 1).
        if (runs_.empty() || runs_[runs_.size() - 2] != id) runs_.insert(runs_.end(), {id, 0});
        ++runs_.back();
        constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};  // in the quad's own fractions
        for (int i = 0; i < 4; ++i) {
            // Maps the view to -1..1 on both axes: a corner at the view's middle is at 0.5 of it,
            // which gives 0.
            const Vec2 clip = (quad.corners[i] - view.min) / view.size * 2.f - 1.f;
            const Vec2 at = kCorners[i];
            // The first two corners take the top colour and the last two the bottom one, so the
            // quad can shade from one to the other.
            vertices_.push_back(
                {clip, quad.uv.min + quad.uv.size * at, ToBytes(at.y == 0 ? quad.top : quad.bottom)});
        }
    }
    const Rect viewport = letterbox.Viewport();
    // WebGL counts rows from the bottom.
    const glm::ivec4 place(viewport.min.x, letterbox.pixels.y - viewport.top(), viewport.size);
    page::draw(place.x, place.y, place.z, place.w, vertices_.data(), static_cast<int>(list.size()),
               runs_.data(), static_cast<int>(runs_.size() / 2));
}

}  // namespace zimblora
