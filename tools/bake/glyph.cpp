/*
 * Reads letters and digits from lines of a text, a thickness and SVG path data, and centres each
 * glyph on the origin. Every path command becomes cubic curves, so a stroke is one list of points
 * in which neighbouring curves share an end. Stroke then flattens that list into short straight
 * pieces with running distances, on which At and Between work.
 */
#include "glyph.h"

namespace zimblora::bake {
namespace {

constexpr int kPointsPerCurve = 48;

using Curve = std::vector<Vec2>;

Vec2 OnCubic(const Vec2* p, float t) {
    const float s = 1 - t;
    return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
}

// A straight line as a cubic with its handles at the thirds, which keeps each curve's size at 3n +
// 1, as Stroke expects.
void AddLine(Curve& curve, Vec2 to) {
    const Vec2 from = curve.back();
    curve.insert(curve.end(), {glm::mix(from, to, 1 / 3.f), glm::mix(from, to, 2 / 3.f), to});
}

// Reads SVG path data made of M, L, H, V, C and S, each joined to its first number.
std::vector<Curve> ReadCurves(const Line& line, size_t word) {
    std::vector<Curve> curves;
    while (word < line.words.size()) {
        const size_t commandWord = word;
        const char command = line.words[word][0];
        // Takes the next number and moves on. Only the command's own word loses its first letter,
        // so "M10 20" gives 10 and 20.
        const auto number = [&] {
            const std::string text = line.Word(word).substr(word == commandWord ? 1 : 0);
            ++word;
            return ToNumber(text, line.where);
        };
        // The braces matter: they make the two calls run from left to right, x before y.
        const auto point = [&] { return Vec2{number(), number()}; };

        if (command == 'M') {
            curves.push_back({point()});
            continue;
        }
        if (curves.empty()) line.Fail("a stroke starts with M");
        Curve& curve = curves.back();
        // A copy, because inserting may move the curve's points.
        const Vec2 pen = curve.back();
        if (command == 'L') {
            AddLine(curve, point());
        } else if (command == 'H') {
            AddLine(curve, {number(), pen.y});
        } else if (command == 'V') {
            AddLine(curve, {pen.x, number()});
        } else if (command == 'C') {
            curve.insert(curve.end(), {point(), point(), point()});
        } else if (command == 'S' && curve.size() > 1) {
            // The first handle mirrors the last one about the pen: with a handle at (10, 0) and
            // the pen at (20, 10) it is (30, 20).
            curve.insert(curve.end(), {2.f * pen - curve[curve.size() - 2], point(), point()});
        } else {
            line.Fail("unexpected \"" + line.words[word] + '"');
        }
    }
    // A size of 1 is an M with nothing drawn after it.
    if (curves.empty() || std::ranges::count(curves, 1u, &Curve::size) > 0)
        line.Fail("a stroke goes nowhere");
    return curves;
}

Glyph ReadGlyph(const Line& line) {
    Glyph glyph{.text = line.Word(0), .thickness = ToNumber(line.Word(1), line.where)};
    auto curves = ReadCurves(line, 2);
    Vec2 low = curves[0][0], high = low;
    for (const Curve& curve : curves) {
        // Measured on the flattened points, because handles can lie outside the curve. The strokes
        // that are kept are built again below, after the shift to the centre.
        const Stroke stroke(curve);
        for (const Vec2 point : stroke.points()) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    glyph.bounds = Rect::Around({}, high - low);
    for (Curve& curve : curves) {
        for (Vec2& point : curve) point -= (low + high) / 2.f;
        glyph.strokes.emplace_back(std::move(curve));
    }
    return glyph;
}

}  // namespace

// Needs at least one point. Seven points make two curves, which start at 0 and 3.
Stroke::Stroke(std::vector<Vec2> curve) : curve_(std::move(curve)), points_{curve_[0]}, distances_{0} {
    for (size_t start = 0; start + 3 < curve_.size(); start += 3) {
        for (int i = 1; i <= kPointsPerCurve; ++i) {
            const Vec2 point = OnCubic(&curve_[start], float(i) / kPointsPerCurve);
            // Comes before the new point is added, while points_.back() is still the previous one.
            distances_.push_back(length() + Distance(points_.back(), point));
            points_.push_back(point);
        }
    }
}

Vec2 Stroke::At(float distance) const {
    if (distance <= 0) return points_.front();
    if (distance >= length()) return points_.back();
    // The first point farther than `distance`. With both ends handled above it has a neighbour on
    // each side that is needed, and the divisor is above zero even where points coincide.
    const size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    const float part = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return glm::mix(points_[next - 1], points_[next], part);
}

std::vector<Vec2> Stroke::Between(float from, float to) const {
    std::vector<Vec2> piece{At(from)};
    for (size_t i = 0; i < points_.size(); ++i) {
        // Strict on both sides, so points that At already gives are not doubled. Equal ends give
        // two equal points.
        if (distances_[i] > from && distances_[i] < to) piece.push_back(points_[i]);
    }
    piece.push_back(At(to));
    return piece;
}

std::vector<Glyph> ReadGlyphs(const Path& file) {
    std::vector<Glyph> glyphs;
    for (const Line& line : ReadLines(file)) glyphs.push_back(ReadGlyph(line));
    return glyphs;
}

Glyph FindGlyph(const Path& letters, const std::string& language, const std::string& text) {
    const Path file = letters / (IsDigit(text) ? "digits.txt" : language + ".txt");
    // Parses the whole file first, so a malformed line fails the search for any letter in it.
    for (const Glyph& glyph : ReadGlyphs(file)) {
        if (glyph.text == text) return glyph;
    }
    throw BakeError(file, "has no strokes for \"" + text + '"');
}

}  // namespace zimblora::bake
