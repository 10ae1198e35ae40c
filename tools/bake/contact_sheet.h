#pragma once

#include <functional>

#include "canvas.h"
#include "files.h"

namespace zimblora::bake {

// Labelled pictures, set in rows like words on a page.
class ContactSheet {
public:
    struct Cell {
        std::string label;
        Rect area;  // that `draw` covers
        float scale = 1;
        std::function<void(cairo_t*)> draw;
    };

    // Rows start to the right of a `lead` picture, for as long as it reaches.
    void SetLead(Cell lead);
    void Add(Cell cell);
    void Save(const Path& png) const;

private:
    std::vector<std::pair<Vec2, Cell>> cells_;  // with their top left corners
    Vec2 leadSize_{};
    Vec2 pen_{};
    float rowBottom_ = 0;
};

// Small lettering that starts at `at`.
void DrawLabel(cairo_t* context, const std::string& text, Vec2 at, Color color);

}  // namespace zimblora::bake
