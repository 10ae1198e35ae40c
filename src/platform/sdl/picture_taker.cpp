/*
 * Draws through a hidden window on SDL's offscreen driver and reads the pixels back, as an image
 * in memory or a PNG.
 */
#include "platform/sdl/picture_taker.h"

#include <SDL.h>

namespace zimblora {

PictureTaker::PictureTaker(glm::ivec2 size) : SdlGraphics("offscreen") { Open("", size, SDL_WINDOW_HIDDEN); }

Image PictureTaker::Take(const DrawList& list, const Rect& view) {
    Draw(list, view);
    const glm::ivec2 size = PixelSize();
    Image image{size.x, size.y, std::vector<std::uint8_t>(4 * size.x * size.y)};
    // A null area means the current viewport, which Draw has set back to the whole output, so the
    // black bars are in the picture too.
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), 4 * size.x);
    return image;
}

bool PictureTaker::Save(const DrawList& list, const Rect& view, const std::filesystem::path& file) {
    return SavePng(Take(list, view), file);
}

void PictureTaker::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // SDL must carry out its batched commands before it can hand back even one pixel.
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace zimblora
