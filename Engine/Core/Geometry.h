#pragma once

#include <cmath>
#include <cstdint>

namespace tumbix {

/// A point or a displacement in design units; y points up.
struct Point {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator-() const { return {-x, -y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
    Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    Point center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

/// Edges count as inside.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }
    /// The rectangle with these opposite corners.
    static Rect between(Point a, Point b);

    float right() const { return x + width; }
    float top() const { return y + height; }
    Point origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    bool touches(const Rect& o) const { return x <= o.right() && o.x <= right() && y <= o.top() && o.y <= top(); }
    /// Has no area when the two do not overlap.
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Widths of a border.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    /// Scales and turns (clockwise, in degrees) about `pivot`, and puts the pivot at `position`.
    static Transform placing(Point position, Point pivot, Point scale, float degrees);

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The bounding box of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    bool isInvertible() const { return a * d != b * c; }
    /// The identity for a map that is not invertible.
    Transform inverse() const;
    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const;
};

struct Color {
    uint8_t red = 255;
    uint8_t green = 255;
    uint8_t blue = 255;
    uint8_t alpha = 255;

    /// From 0xRRGGBB.
    static constexpr Color hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)}; }
    constexpr Color withAlpha(uint8_t value) const { return {red, green, blue, value}; }
    /// Channel by channel, white changing nothing.
    Color operator*(Color other) const;
    bool operator==(const Color&) const = default;
};

inline constexpr Color White{255, 255, 255};
inline constexpr Color Black{0, 0, 0};

} // namespace tumbix
