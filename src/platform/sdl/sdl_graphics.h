#pragma once

#include "platform/media/image_file.h"
#include "platform/render/graphics.h"
#include "platform/render/presenting.h"
#include "platform/sdl/ink_map.h"
#include "platform/sdl/overdraw.h"

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Window;

namespace zimblora {

// A window, its textures and the drawing of quads into it.
class SdlGraphics : public Graphics {
public:
    ~SdlGraphics() override;

    std::shared_ptr<Texture> Decode(std::string_view bytes) override;
    std::shared_ptr<Texture> MakeTexture(int width, int height) override;
    void Write(Texture& texture, int x, int y, int width, std::span<const std::uint8_t> pixels) override;

    // Shows the world's `view` as large as it fits, between black bars.
    void Draw(const DrawList& list, const Rect& view);
    // Of the latest Draw: one for each run of quads with the same texture.
    int DrawCalls() const { return drawCalls_; }

protected:
    // Starts SDL's video with one of the comma-separated `drivers`. Both throw std::runtime_error.
    explicit SdlGraphics(const char* drivers);
    void Open(const char* title, glm::ivec2 size, std::uint32_t windowFlags);

    glm::ivec2 PixelSize() const;
    Letterbox LetterboxOf(const Rect& view) const { return {view, PixelSize()}; }

    SDL_Window* window_ = nullptr;
    std::shared_ptr<SDL_Renderer> renderer_;  // textures may outlive it
    // Forgotten as textures are made or written, after which the same quads look otherwise.
    ShownFrame shown_;

private:
    void Upload(Texture& texture, int x, int y, Image image) const;
    // Quads `first` to before `last`, which share a texture.
    void DrawRun(const DrawList& list, std::size_t first, std::size_t last, const Affine& toPixels);
    void AddPatch(const Quad& quad, const InkMap::Patch& patch, const Affine& toPixels);

    bool isPremultiplied_ = false;
    std::vector<const InkMap::Parts*> parts_;
    Overdraw overdraw_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace zimblora
