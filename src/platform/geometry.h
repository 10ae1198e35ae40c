/*
 * Supplies the vectors, colours, rectangles and 2D transforms that the platform layer shares.
 * Angles are in degrees, counter-clockwise from the x axis with y up. A Rect is a low corner and a
 * size, and an Affine can carry points and Rects forward, be chained with another, or take a point
 * back.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x2.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace zimblora {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Color = glm::vec4;  // r, g, b, a from 0 to 1

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

constexpr Color White(float alpha) { return {1, 1, 1, alpha}; }
// Takes 0xRRGGBB and ignores higher bits: 0xFF8000 gives 1, 0.502, 0 and full alpha.
constexpr Color Rgb(unsigned hex) {
    return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, 1};
}

// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline Vec2 UnitVector(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}
// The inverse of UnitVector for direction, from -180 to 180; the length of `way` does not matter.
inline float Heading(Vec2 way) { return glm::degrees(std::atan2(way.y, way.x)); }

struct Rect {
    Vec2 min{};
    Vec2 size{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, size}; }
    static Rect Between(Vec2 low, Vec2 high) { return {low, high - low}; }

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size / 2.f; }
    float left() const { return min.x; }
    float right() const { return min.x + size.x; }
    float bottom() const { return min.y; }
    float top() const { return min.y + size.y; }
    // A negative size counts as empty too, as Between gives when its corners are swapped.
    bool empty() const { return size.x <= 0 || size.y <= 0; }

    bool Contains(Vec2 p) const {
        return !empty() && p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
    Rect Joined(const Rect& o) const {
        // An empty Rect adds nothing. Without this, joining onto a default one would stretch the
        // result to the origin.
        if (empty() || o.empty()) return empty() ? o : *this;
        return Between(glm::min(min, o.min), glm::max(max(), o.max()));
    }
};

// A 2D affine map: two axes and an origin.
struct Affine {
    glm::mat3x2 m{1};

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 x = degrees == 0 ? Vec2(1, 0) : UnitVector(degrees);
        // The columns are the turned and scaled x axis, the same for y, and the origin. With
        // position (10, 0), 90 degrees and scale (2, 1), the point (1, 0) lands on (10, 2).
        return {{x * scale.x, Vec2(-x.y, x.x) * scale.y, position}};
    }

    Vec2 operator()(Vec2 point) const { return m * Vec3(point, 1); }
    Rect operator()(const Rect& rect) const {
        // Gives the upright box around the turned rectangle, so it can grow: a 2 by 2 square
        // turned by 45 degrees gives one about 2.83 wide.
        return Rect::Around((*this)(rect.center()),
                            glm::abs(m[0]) * rect.size.x + glm::abs(m[1]) * rect.size.y);
    }
    Affine operator*(const Affine& inner) const {
        // The inner map applies first. Its axes are directions and take a 0, which leaves out the
        // outer origin; its own origin is a point and takes a 1.
        return {{m * Vec3(inner.m[0], 0), m * Vec3(inner.m[1], 0), m * Vec3(inner.m[2], 1)}};
    }
    // The point that this maps to `point`; the origin when the map is flat.
    Vec2 Undo(Vec2 point) const {
        const float area = m[0].x * m[1].y - m[0].y * m[1].x;
        if (area == 0) return {};
        const Vec2 d = point - m[2];
        // Cramer's rule: with scale 2 and origin (10, 0), the point (14, 2) gives d (4, 2) and
        // area 4, and so (2, 1).
        return Vec2(d.x * m[1].y - d.y * m[1].x, d.y * m[0].x - d.x * m[0].y) / area;
    }
};

}  // namespace zimblora
