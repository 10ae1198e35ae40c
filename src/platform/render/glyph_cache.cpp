#include "platform/render/glyph_cache.h"

#include "platform/engine.h"

namespace zimblora {
namespace {

// Each is twice the last, which is as far as plain filtering shrinks a picture cleanly.
constexpr std::array kEmSizes{24, 48, 96, 192, 384};
constexpr float kMostStretch = 1.1f;
constexpr int kMargin = 1;             // clear pixels round a glyph, for the filter to fade into
constexpr std::size_t kMostPages = 2;  // unless a single frame shows more
constexpr int kPageSide = 1024;        // doubled on a dense screen
constexpr int kSmallPageSide = 256;
constexpr float kDenseScreenHeight = 1200;

int EmSizeFor(float emPixels) {
    const auto size = std::ranges::lower_bound(kEmSizes, emPixels / kMostStretch);
    return size == kEmSizes.end() ? kEmSizes.back() : *size;
}

// Even the clear pixels are white, so that filtering leaves no dark fringe.
std::vector<std::uint8_t> WhitePixels(const Font::Bitmap& bitmap, glm::ivec2 size) {
    std::vector<std::uint8_t> pixels(4 * size.x * size.y, 255);
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 0;
    auto coverage = bitmap.coverage.begin();
    for (int y = kMargin; y < size.y - kMargin; ++y) {
        std::uint8_t* alphas = &pixels[4 * y * size.x + 3];
        for (int x = kMargin; x < size.x - kMargin; ++x) alphas[4 * x] = *coverage++;
    }
    return pixels;
}

}  // namespace

Font& GlyphCache::GetFont(const std::string& name) {
    if (const auto found = fonts_.find(name); found != fonts_.end()) return found->second;
    auto bytes = engine().resources.Read("Fonts/" + name, Resources::Kind::font);
    return fonts_.try_emplace(name, name, std::move(bytes).value_or("")).first->second;
}

GlyphCache::Picture GlyphCache::GetPicture(Font& font, char32_t character, float emPixels, float rim) {
    const int em = EmSizeFor(emPixels);
    const float rimPixels = rim * static_cast<float>(em);
    const Key key{&font, character, em, std::lround(rimPixels)};
    for (Page& page : pages_) {
        if (const auto found = page.pictures.find(key); found != page.pictures.end()) {
            page.lastDrawn = engine().clock.frame;
            return found->second;
        }
    }

    const Font::Bitmap bitmap = font.Rasterise(character, em, rimPixels);
    const glm::ivec2 size = glm::ivec2(bitmap.area.size) + 2 * kMargin;
    if (bitmap.area.empty() || std::max(size.x, size.y) > kPageSide) return {};
    Page& page = PageWithRoom(size);
    page.lastDrawn = engine().clock.frame;
    Picture& picture = page.pictures[key];
    if (!page.texture) return picture;

    engine().graphics.Write(*page.texture, page.pen.x, page.pen.y, size.x, WhitePixels(bitmap, size));
    // The quad ends in the middle of the margin, where the filter cannot reach a neighbour.
    const Vec2 shown = bitmap.area.size + Vec2(kMargin);
    const Vec2 pageSize(page.texture->width, page.texture->height);
    picture = {.texture = page.texture.get(),
               .area = Rect::Around(bitmap.area.center() / Vec2(em), shown / Vec2(em)),
               .uv = {(Vec2(page.pen) + kMargin / 2.f) / pageSize, shown / pageSize}};
    page.pen.x += size.x;
    page.rowHeight = std::max(page.rowHeight, size.y);
    return picture;
}

bool GlyphCache::Page::MovePenToFit(glm::ivec2 size) {
    if (!texture) return true;
    if (pen.x + size.x > texture->width) pen = {0, pen.y + std::exchange(rowHeight, 0)};
    return pen.y + size.y <= texture->height;
}

void GlyphCache::MakePages() {
    const int side = PageSide();
    while (pages_.size() < kMostPages)
        pages_.push_front({.texture = engine().graphics.MakeTexture(side, side), .lastDrawn = -1});
}

void GlyphCache::Forget() {
    for (Page& page : pages_) page = Page{.texture = std::move(page.texture), .lastDrawn = page.lastDrawn};
}

int GlyphCache::PageSide() { return engine().screen.size.y > kDenseScreenHeight ? 2 * kPageSide : kPageSide; }

GlyphCache::Page& GlyphCache::PageWithRoom(glm::ivec2 size) {
    if (!pages_.empty() && pages_.back().MovePenToFit(size)) return pages_.back();
    int side = PageSide();
    std::shared_ptr<Texture> texture;
    while (pages_.size() >= kMostPages) {
        const auto stalest = std::ranges::min_element(pages_, {}, &Page::lastDrawn);
        if (stalest->lastDrawn == engine().clock.frame) break;
        texture = std::move(stalest->texture);
        pages_.erase(stalest);
    }
    // A scene that made no pages ahead and starts with a small glyph, such as the loading screen with its
    // dots, shows little text: its first page is small.
    if (pages_.empty() && std::max(size.x, size.y) <= kSmallPageSide) side = kSmallPageSide;
    if (!texture || texture->width < side) texture = engine().graphics.MakeTexture(side, side);
    return pages_.emplace_back(Page{.texture = texture});
}

}  // namespace zimblora
