#pragma once

#include <list>
#include <tuple>

#include "platform/media/font.h"
#include "platform/render/graphics.h"

namespace zimblora {

// The fonts, and white pictures of their glyphs, drawn on demand into a few shared textures.
class GlyphCache {
public:
    struct Picture {
        const Texture* texture = nullptr;  // null: nothing to draw
        Rect area;                         // in ems, from the glyph's origin
        Rect uv;
    };

    Font& GetFont(const std::string& name);
    // Sharp at `emPixels`, and grown by `rim` ems. It is good until the next frame.
    Picture GetPicture(Font& font, char32_t character, float emPixels, float rim);
    // A page takes longer to make than a frame may last, so a scene that will show much text makes them all
    // while the screen is still black. Any other makes them as it needs them, one at a time.
    void MakePages();
    // Draws every glyph again as it is next asked for, into the same pages, which have been emptied (as a
    // browser does when it loses its drawing context).
    void Forget();

private:
    using Key = std::tuple<const Font*, char32_t, int, long>;  // with the em and the rim in pixels
    // Filled row by row, and emptied as a whole.
    struct Page {
        std::shared_ptr<Texture> texture;
        std::map<Key, Picture> pictures;
        glm::ivec2 pen{};
        int rowHeight = 0;
        std::int64_t lastDrawn = 0;  // frame

        bool MovePenToFit(glm::ivec2 size);
    };

    Page& PageWithRoom(glm::ivec2 size);
    static int PageSide();

    std::map<std::string, Font> fonts_;
    std::list<Page> pages_;  // the last one is being filled
};

}  // namespace zimblora
