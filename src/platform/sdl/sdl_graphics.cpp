#include "platform/sdl/sdl_graphics.h"

#include <SDL.h>

#include <iterator>
#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zimblora {
namespace {

struct SdlTexture final : Texture {
    ~SdlTexture() override {
        if (!renderer.expired()) SDL_DestroyTexture(handle);
    }

    SDL_Texture* handle = nullptr;
    std::weak_ptr<SDL_Renderer> renderer;
    std::optional<InkMap> ink;  // of a decoded image
};

SDL_Texture* HandleOf(const Texture* texture) {
    const auto* own = dynamic_cast<const SdlTexture*>(texture);
    return own ? own->handle : nullptr;
}

const InkMap::Parts& PartsOf(const Quad& quad) {
    static const InkMap::Parts kPlain{.inked = {{}}, .solid = {{{0, 0}, {1, 1}}}};
    static const InkMap::Parts kUnknown{.inked = {{}}};  // written, not decoded
    if (!quad.texture) return kPlain;
    const auto* own = dynamic_cast<const SdlTexture*>(quad.texture);
    return own && own->ink ? own->ink->PartsOf(quad.uv) : kUnknown;
}

// Its top or bottom edge from left to right, through every corner of a neighbour on it. An upright quad needs
// none: there a corner on an edge lies exactly on it however it is rounded, and two triangles draw cheaper.
std::vector<Vec2> Edge(const InkMap::Patch& patch, bool isTop, bool isUpright) {
    const float y = isTop ? patch.from.y : patch.to.y;
    std::vector<Vec2> edge{{patch.from.x, y}};
    if (!isUpright) {
        for (const float x : isTop ? patch.above : patch.below) edge.emplace_back(x, y);
    }
    edge.emplace_back(patch.to.x, y);
    return edge;
}

// Filtering premultiplied colours lets a clear pixel add nothing, so edges get no dark fringe.
SDL_BlendMode PremultipliedBlend() {
    constexpr auto kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      kRest, SDL_BLENDOPERATION_ADD);
}

void Premultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (auto& channel : pixels.subspan(i, 3))
            channel = static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    }
}

SDL_Color ToBytes(Color color, bool isPremultiplied) {
    color = glm::clamp(color, 0.f, 1.f);
    if (isPremultiplied) color *= Color(Vec3(color.a), 1);
    const glm::vec<4, Uint8> bytes(color * 255.f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// Left to itself, glibc learns to keep blocks as large as images in its heap, which then never shrinks.
void ReturnLargeBlocksToSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;  // more than a glyph, which cannot wait for fresh memory
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * kLargeBlock);
#endif
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

}  // namespace

SdlGraphics::SdlGraphics(const char* drivers) {
    ReturnLargeBlocksToSystem();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

SdlGraphics::~SdlGraphics() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlGraphics::Open(const char* title, glm::ivec2 size, std::uint32_t windowFlags) {
    // Asking for OpenGL at once spares SDL making the window twice.
    for (const std::uint32_t api : {std::uint32_t{SDL_WINDOW_OPENGL}, 0u}) {
        if (window_) break;
        window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   windowFlags | api);
    }
    if (!window_) Fail("cannot open a window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer) Fail("cannot draw in the window");
    renderer_.reset(renderer, SDL_DestroyRenderer);
    // SDL's last resort, its software renderer, blends straight alpha only.
    isPremultiplied_ = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0;
    if (!isPremultiplied_) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

std::shared_ptr<Texture> SdlGraphics::Decode(std::string_view bytes) {
    auto image = DecodeImage(bytes);
    auto texture = image ? MakeTexture(image->width, image->height) : nullptr;
    if (!texture) return nullptr;
    static_cast<SdlTexture&>(*texture).ink.emplace(*image);
    Upload(*texture, 0, 0, std::move(*image));
    return texture;
}

std::shared_ptr<Texture> SdlGraphics::MakeTexture(int width, int height) {
    SDL_Texture* handle =
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) return nullptr;
    shown_.Forget();  // it may take the place of one just freed
    SDL_SetTextureBlendMode(handle, isPremultiplied_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
    auto texture = std::make_shared<SdlTexture>();
    texture->handle = handle;
    texture->renderer = renderer_;
    texture->width = width;
    texture->height = height;
    return texture;
}

void SdlGraphics::Write(Texture& texture, int x, int y, int width, std::span<const std::uint8_t> pixels) {
    shown_.Forget();
    Upload(texture, x, y,
           {width, static_cast<int>(pixels.size()) / (4 * width), {pixels.begin(), pixels.end()}});
}

void SdlGraphics::Upload(Texture& texture, int x, int y, Image image) const {
    if (isPremultiplied_) Premultiply(image.pixels);
    const SDL_Rect area{x, y, image.width, image.height};
    SDL_UpdateTexture(HandleOf(&texture), &area, image.pixels.data(), 4 * image.width);
}

glm::ivec2 SdlGraphics::PixelSize() const {
    glm::ivec2 size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

void SdlGraphics::Draw(const DrawList& list, const Rect& view) {
    const Rect viewport = LetterboxOf(view).Viewport();
    const glm::ivec4 place(viewport.min, viewport.size);
    const SDL_Rect area{place.x, place.y, place.z, place.w};
    SDL_RenderSetViewport(renderer_.get(), &area);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());

    const Vec2 scale = viewport.size / view.size * Vec2(1, -1);
    const Affine toPixels = Affine::Of(-scale * Vec2(view.left(), view.top()), 0, scale);
    parts_.clear();
    for (const Quad& quad : list) parts_.push_back(&PartsOf(quad));
    overdraw_.Find(list, parts_, toPixels);
    drawCalls_ = 0;
    for (std::size_t first = 0, last = 0; first < list.size(); first = last, ++drawCalls_) {
        while (last < list.size() && list[last].texture == list[first].texture) ++last;
        DrawRun(list, first, last, toPixels);
    }
    // SDL would otherwise measure fingers against the viewport, though not the mouse.
    SDL_RenderSetViewport(renderer_.get(), nullptr);
}

void SdlGraphics::DrawRun(const DrawList& list, std::size_t first, std::size_t last, const Affine& toPixels) {
    vertices_.clear();
    indices_.clear();
    for (std::size_t quad = first; quad < last; ++quad) {
        for (const InkMap::Patch& patch : overdraw_.Shown(quad)) AddPatch(list[quad], patch, toPixels);
    }
    SDL_RenderGeometry(renderer_.get(), HandleOf(list[first].texture), vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

// Triangles from edge to edge, left to right: two when no neighbour's corner lies on either.
void SdlGraphics::AddPatch(const Quad& quad, const InkMap::Patch& patch, const Affine& toPixels) {
    std::vector<Vec2> points = Edge(patch, true, quad.IsUpright());
    const int top = static_cast<int>(vertices_.size());
    const int bottom = top + static_cast<int>(points.size());
    const int topLast = bottom - 1;
    std::ranges::copy(Edge(patch, false, quad.IsUpright()), std::back_inserter(points));
    const int bottomLast = top + static_cast<int>(points.size()) - 1;
    for (int upper = top, lower = bottom; upper < topLast || lower < bottomLast;) {
        const bool isUpperNext = lower == bottomLast ||
                                 (upper < topLast && points[upper + 1 - top].x <= points[lower + 1 - top].x);
        indices_.insert(indices_.end(), {upper, lower, isUpperNext ? upper + 1 : lower + 1});
        ++(isUpperNext ? upper : lower);
    }
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad.corners;
    for (const Vec2 at : points) {
        const Vec2 pixel = toPixels(topLeft + (topRight - topLeft) * at.x + (bottomLeft - topLeft) * at.y);
        // SDL refuses a whole run for one coordinate that rounding has pushed outside the texture.
        const Vec2 uv = glm::clamp(quad.uv.min + quad.uv.size * at, 0.f, 1.f);
        vertices_.push_back({{pixel.x, pixel.y},
                             ToBytes(glm::mix(quad.top, quad.bottom, at.y), isPremultiplied_),
                             {uv.x, uv.y}});
    }
}

}  // namespace zimblora
