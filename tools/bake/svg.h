#pragma once

#include <pugixml.hpp>

#include "canvas.h"
#include "files.h"

namespace zimblora::bake {

// One SVG source, which may refer to the kit.
class Svg {
public:
    explicit Svg(const Path& file);

    const Path& file() const { return file_; }
    pugi::xml_node root() const { return document_.document_element(); }
    Rect ViewBox() const;
    // All that the view box shows.
    Canvas Render(float density) const;
    // `piece` alone and trimmed, in the style that it inherits from `parent`, with `pivot` as its origin.
    Canvas RenderPiece(pugi::xml_node piece, pugi::xml_node parent, Vec2 pivot, float density) const;

    // The attribute's `count` numbers; `fallback` for each when it is absent.
    std::vector<float> Numbers(pugi::xml_node node, const char* attribute, size_t count,
                               float fallback = 0) const;
    [[noreturn]] void Fail(const std::string& reason) const { throw BakeError(file_, reason); }

private:
    void AddDefinitions(pugi::xml_node svg) const;
    Canvas Rasterize(pugi::xml_node svg, const Rect& area, float density) const;

    Path file_;
    pugi::xml_document document_;
    pugi::xml_document kit_;
};

}  // namespace zimblora::bake
