/*
 * Computes rectangles, affine maps and tints from plain values, keeping no state between calls.
 */
#include "Core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace tumbix {

Rect Rect::between(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // A gap comes out negative and is clamped: spans 0 to 2 and 5 to 6 give left 5 and width 0,
    // not -3.
    return {left, bottom, std::max(0.F, std::min(right(), other.right()) - left),
            std::max(0.F, std::min(top(), other.top()) - bottom)};
}

Transform Transform::placing(Point position, Point pivot, Point scale, float degrees)
{
    Transform map{scale.x, 0, 0, scale.y};
    if (degrees != 0) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        map = {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y};
    }
    // The map has no shift yet, so this is what still separates the scaled and turned pivot from
    // its target: position (10, 10), pivot (1, 0) and scale 2 without a turn give (8, 10).
    const Point shift = position - map.apply(pivot);
    map.tx = shift.x;
    map.ty = shift.y;
    return map;
}

Rect Transform::apply(const Rect& rect) const
{
    const Point corner = apply(rect.origin());
    const Point across{a * rect.width, b * rect.width};
    const Point up{c * rect.height, d * rect.height};
    // Negative parts of either edge pull the minimum corner back. A 2 by 1 rectangle at the
    // origin, turned by 90 degrees, has across (0, -2) and up (1, 0), hence x 0, y -2, width 1 and
    // height 2.
    return {corner.x + std::min(0.F, across.x) + std::min(0.F, up.x),
            corner.y + std::min(0.F, across.y) + std::min(0.F, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const
{
    if (!isInvertible())
        return {};
    const float det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Transform Transform::operator*(const Transform& inner) const
{
    const Point shift = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

Color Color::operator*(Color other) const
{
    // The product is computed as int, so it cannot overflow, and the division rounds down: 128
    // with 128 gives 64.
    const auto mix = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x * y / 255); };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

} // namespace tumbix
