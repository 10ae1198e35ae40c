/*
 * Draws the pictures of a letter from its strokes: the painted one, the outline with a clear
 * inside, and the white cover in slices. All share the area from Letter::Area, so they line up
 * when laid over each other. The cover starts as one canvas; Cover walks a brush along the strokes
 * in order, and CutSlice copies what the brush reaches and then erases it from that canvas. Each
 * slice therefore depends on the ones cut before it, and holds the stroke and distance at which it
 * was cut.
 */
#include "letter.h"

namespace zimblora::bake {
namespace {

constexpr float kRim = 7;
constexpr Vec2 kShadowOffset{0, 10};
constexpr Color kShadow{0, 0, 0, 0.07f};  // the painted picture and the outline each add one

constexpr Color kGloss = White(0.35f);
constexpr float kGlossWidth = 12;
constexpr float kGlossOffset = 0.27f;  // of the thickness, from the centre line
constexpr float kGlossLength = 170;

constexpr float kBrushStep = 16;
constexpr float kCoverOverRim = 1;  // so that no paint shows between cover and outline
constexpr float kBrushOverRim = 2;  // so that the brush leaves no white edge behind
constexpr float kSliceOverlap = 3;  // into later slices, so that no seam shows

constexpr float kDotSpacing = 26;
constexpr float kDotRadius = 5;
constexpr float kDotStrength = 0.38f;

// With no path begun, the first cairo_line_to acts as a move, and the stroke clears the path again
// for the next caller.
void DrawLine(cairo_t* context, const std::vector<Vec2>& points, float width) {
    for (const Vec2 point : points) cairo_line_to(context, point.x, point.y);
    cairo_set_line_width(context, width);
    cairo_stroke(context);
}

// All strokes as one shape, `margin` wider on each side than the paint.
void DrawStrokes(cairo_t* context, const Glyph& glyph, float margin) {
    for (const Stroke& stroke : glyph.strokes) {
        // Keeps this stroke from being joined to the end of the one before. Stroking them all at
        // once also keeps the translucent shadow from darkening where strokes cross.
        cairo_new_sub_path(context);
        for (const Vec2 point : stroke.points()) cairo_line_to(context, point.x, point.y);
    }
    cairo_set_line_width(context, glyph.thickness + 2 * margin);
    cairo_stroke(context);
}

void DrawShadowAndRim(cairo_t* context, const Letter& letter) {
    {
        // The shadow goes first, so that the rim covers it.
        const Placed below(context, kShadowOffset);
        SetColor(context, kShadow);
        DrawStrokes(context, letter.glyph, kRim);
    }
    SetColor(context, letter.paint.outline);
    DrawStrokes(context, letter.glyph, kRim);
}

void SetGradient(cairo_t* context, const Paint& paint, const Rect& area) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, area.min.y, 0, area.max().y);
    cairo_pattern_add_color_stop_rgb(gradient, 0, paint.top.r, paint.top.g, paint.top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, paint.bottom.r, paint.bottom.g, paint.bottom.b);
    cairo_set_source(context, gradient);
    // The context holds its own reference, so this only gives up ours.
    cairo_pattern_destroy(gradient);
}

// A dash and a dot of light along the smooth stretch that best faces the upper left.
void DrawGloss(cairo_t* context, const Glyph& glyph) {
    constexpr float kStep = 5, kGap = 30, kDot = 12, kLead = 20, kSharpestBend = 0.99f;
    constexpr Vec2 kLight{-0.9f, -0.45f};
    constexpr float kPlaceWeight = 1 / 120.f;  // of lying near the light, against facing it
    // (170 + 30 + 12) / 5 cut to 42 steps, a stretch of 210. With the lead at both ends, a stroke
    // has to be longer than 250 to get a gloss.
    constexpr int kCount = (kGlossLength + kGap + kDot) / kStep;

    std::vector<Vec2> best;
    float bestScore = -INFINITY;
    for (const Stroke& stroke : glyph.strokes) {
        const auto normal = [&](float distance) {
            const Vec2 way = glm::normalize(stroke.At(distance + 1) - stroke.At(distance - 1));
            return Vec2(-way.y, way.x);
        };
        for (float start = kLead; start + kCount * kStep + kLead < stroke.length(); start += kStep) {
            // Picks the side of the centre line that faces the light, judged at the middle of the
            // dash and kept for the whole stretch.
            const float side = Sign(glm::dot(normal(start + kGlossLength / 2), kLight));
            std::vector<Vec2> line;
            float score = 0;
            for (int i = 0; i <= kCount; ++i) {
                const float distance = start + i * kStep;
                // Normals 5 apart may differ by about 8 degrees. One sharper bend rules the
                // stretch out, since nothing added later lifts the score from minus infinity.
                if (glm::dot(normal(distance), normal(distance + kStep)) < kSharpestBend) score = -INFINITY;
                line.push_back(stroke.At(distance) +
                               normal(distance) * side * kGlossOffset * glyph.thickness);
                // A normal of (-1, 0) adds 0.9, and lying at (-60, -60) adds 0.675, so both the
                // facing and the place count.
                score += glm::dot(normal(distance) * side + line.back() * kPlaceWeight, kLight);
            }
            // Also skips stretches that were ruled out, so `best` stays empty if no stretch is
            // smooth.
            if (score <= bestScore) continue;
            bestScore = score;
            best = std::move(line);
        }
    }
    if (best.empty()) return;
    // y points down, so this puts the dash above the dot.
    if (best.front().y > best.back().y) std::ranges::reverse(best);
    SetColor(context, kGloss);
    // The first 34 of the 43 points make the dash and the last 3 the dot, with the gap between
    // them left out.
    DrawLine(context, {best.begin(), best.begin() + int(kGlossLength / kStep)}, kGlossWidth);
    DrawLine(context, {best.end() - 1 - int(kDot / kStep), best.end()}, kGlossWidth);
}

// Distances about `spacing` apart, from the stroke's start to its very end.
std::vector<float> Steps(const Stroke& stroke, float spacing) {
    // Rounds to whole steps: a length of 100 at a spacing of 16 gives 6 steps of 16.7. At least
    // one step keeps the division valid and both ends in the list.
    const int count = std::max(1L, std::lround(stroke.length() / spacing));
    std::vector<float> steps;
    for (int i = 0; i <= count; ++i) steps.push_back(stroke.length() * i / count);
    return steps;
}

void DrawGuideDots(cairo_t* context, const Letter& letter) {
    constexpr float kLeastGap = 0.75f * kDotSpacing;
    SetColor(context, glm::mix(kWhite, letter.paint.bottom, kDotStrength));
    std::vector<Vec2> dots;
    for (const Stroke& stroke : letter.glyph.strokes) {
        for (const float distance : Steps(stroke, kDotSpacing)) {
            const Vec2 dot = stroke.At(distance);
            // `dots` spans all strokes, so where they cross or run close together the later dots
            // are dropped, not crowded.
            if (std::ranges::any_of(dots, [&](Vec2 other) { return Distance(dot, other) < kLeastGap; }))
                continue;
            dots.push_back(dot);
            // A line of no length shows only its caps, so with round ones the width is the dot's
            // diameter.
            DrawLine(context, {dot, dot}, 2 * kDotRadius);
        }
    }
}

// Copies what a brush of `radius` reaches on its `way`, with some overlap, and takes that off `cover`.
Canvas CutSlice(const Canvas& cover, const std::vector<Vec2>& way, float radius) {
    // Centred on the end of the way. A step is shorter than 1.5 * 16 = 24, so the margin of two
    // steps also takes in its start.
    Canvas slice(Grown({way.back(), {}}, radius + kSliceOverlap + 2 * kBrushStep), cover.density());
    // The forward edge lies on later slices, and a hard one packs much smaller.
    cairo_set_antialias(slice.context(), CAIRO_ANTIALIAS_NONE);
    DrawLine(slice.context(), way, 2 * (radius + kSliceOverlap));
    // Keeps the cover only where the brush has just drawn, so the line above serves as a mask.
    cairo_set_operator(slice.context(), CAIRO_OPERATOR_IN);
    cover.DrawOn(slice.context());

    // Has to follow the copy. The erased line is 3 narrower on each side than the slice, and that
    // strip stays on the cover for later slices to repeat.
    cairo_set_operator(cover.context(), CAIRO_OPERATOR_CLEAR);
    DrawLine(cover.context(), way, 2 * radius);
    return slice;
}

}  // namespace

Rect Letter::Area() const {
    constexpr float kClearEdge = 2;
    // The shadow falls only downwards, but its offset counts on both sides to keep the centre. A
    // thickness of 60 gives a margin of 39 across and 49 down.
    const Vec2 margin = glyph.thickness / 2 + kRim + kClearEdge + kShadowOffset;
    return Rect::Around({}, glyph.bounds.size + 2.f * margin);
}

Canvas Letter::Painted(float density) const {
    Canvas canvas(Area(), density);
    DrawShadowAndRim(canvas.context(), *this);
    // Grown by half the thickness, so the colours run from the top edge of the paint to its bottom
    // edge, not between centre lines.
    SetGradient(canvas.context(), paint, Grown(glyph.bounds, glyph.thickness / 2));
    DrawStrokes(canvas.context(), glyph, 0);
    DrawGloss(canvas.context(), glyph);
    return canvas;
}

Canvas Letter::Outline() const {
    Canvas canvas(Area(), kLargeDensity);
    DrawShadowAndRim(canvas.context(), *this);
    // Cuts the paint's shape out of both the rim and the shadow under it.
    cairo_set_operator(canvas.context(), CAIRO_OPERATOR_CLEAR);
    DrawStrokes(canvas.context(), glyph, 0);
    return canvas;
}

std::vector<Letter::Slice> Letter::Cover() const {
    const Canvas cover(Area(), kLargeDensity);
    cairo_set_antialias(cover.context(), CAIRO_ANTIALIAS_FAST);  // fewer shades, smaller files
    SetColor(cover.context(), kWhite);
    DrawStrokes(cover.context(), glyph, kCoverOverRim);
    DrawGuideDots(cover.context(), *this);

    std::vector<Slice> slices;
    for (int index = 0; index < std::ssize(glyph.strokes); ++index) {
        const Stroke& stroke = glyph.strokes[index];
        float last = 0;
        // The first distance is 0, so the first slice is the spot where the brush touches down.
        for (const float distance : Steps(stroke, kBrushStep)) {
            const Canvas slice =
                CutSlice(cover, stroke.Between(last, distance), glyph.thickness / 2 + kBrushOverRim);
            // Where an earlier stroke has already taken the cover away, nothing is left to cut and
            // no slice is made.
            if (!slice.InkArea().empty()) slices.push_back({slice.Trimmed(), index, distance});
            last = distance;
        }
    }
    return slices;
}

}  // namespace zimblora::bake
