/*
 * Lays out labelled cells from left to right in rows and paints them all on one PNG. SetLead and
 * Add only fix each cell's corner; the drawing waits until Save, when the size of the page is
 * known.
 */
#include "contact_sheet.h"

namespace zimblora::bake {
namespace {

constexpr float kPageWidth = 1800;
constexpr float kGap = 10;
constexpr float kFontSize = 14;
constexpr float kLetterWidth = 0.58f * kFontSize;
constexpr Color kPaper = Rgb(0xe3eef0);
constexpr Color kInk = Rgb(0x3a2a33);

// The label's width is an estimate, as no font is loaded yet: 20 letters count as 20 * 8.12 =
// 162.4.
Vec2 SizeOf(const ContactSheet::Cell& cell) {
    const Vec2 picture = cell.area.size * cell.scale;
    return Vec2(std::max(picture.x, cell.label.size() * kLetterWidth), picture.y + kFontSize) + kGap;
}

}  // namespace

// Belongs before the first Add, since it puts the lead at the page's corner and moves the pen past
// it.
void ContactSheet::SetLead(Cell lead) {
    leadSize_ = SizeOf(lead);
    pen_.x = leadSize_.x;
    cells_.emplace_back(Vec2(0), std::move(lead));
}

void ContactSheet::Add(Cell cell) {
    const Vec2 size = SizeOf(cell);
    // Beside a lead 400 high, a row that starts at 300 is indented, and one that starts at 400 is
    // not.
    if (pen_.x + size.x > kPageWidth) pen_ = {rowBottom_ < leadSize_.y ? leadSize_.x : 0, rowBottom_};
    cells_.emplace_back(pen_, std::move(cell));
    pen_.x += size.x;
    rowBottom_ = std::max(rowBottom_, pen_.y + size.y);
}

void ContactSheet::Save(const Path& png) const {
    Rect page;
    for (const auto& [corner, cell] : cells_) page = page.Joined({corner, SizeOf(cell)});
    const Canvas canvas(Grown(page, kGap), 1);
    cairo_t* context = canvas.context();
    SetColor(context, kPaper);
    cairo_paint(context);
    for (const auto& [corner, cell] : cells_) {
        DrawLabel(context, cell.label, corner + Vec2(0, kFontSize - 3), kInk);
        // Brings the area's top left corner just below the label, wherever the area's own origin
        // lies.
        const Placed placed(context, corner + Vec2(0, kFontSize) - cell.area.min * cell.scale, cell.scale);
        cell.draw(context);
    }
    if (cairo_surface_write_to_png(canvas.surface(), png.c_str())) throw BakeError(png, "cannot be written");
}

void DrawLabel(cairo_t* context, const std::string& text, Vec2 at, Color color) {
    cairo_select_font_face(context, "Andika", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, kFontSize);
    SetColor(context, color);
    cairo_move_to(context, at.x, at.y);
    cairo_show_text(context, text.c_str());
    // The text leaves a current point behind, from which the next line would start.
    cairo_new_path(context);
}

}  // namespace zimblora::bake
