#pragma once

#include <filesystem>

#include "platform/sdl/sdl_graphics.h"

namespace zimblora {

// The game's real renderer with no display, for tools and tests. It throws when there is none to be had.
class PictureTaker final : public SdlGraphics {
public:
    explicit PictureTaker(glm::ivec2 size);

    Image Take(const DrawList& list, const Rect& view);
    // As PNG; false when the file cannot be written.
    bool Save(const DrawList& list, const Rect& view, const std::filesystem::path& file);
    // Waits until what was drawn is really done, for whoever times it.
    void Finish();
};

}  // namespace zimblora
