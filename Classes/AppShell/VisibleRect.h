#pragma once

#include "Scene/Stage.h"

namespace tumbix {

/// The visible area and its reference points, in world space.
struct VisibleRect {
    static Rect getVisibleRect() { return Rect::of(stage().visibleSize()); }
    /// The point at these shares of the width and the height.
    static Point at(Point share) { return {getVisibleRect().width * share.x, getVisibleRect().height * share.y}; }

    static Point left() { return at({0, 0.5F}); }
    static Point right() { return at({1, 0.5F}); }
    static Point top() { return at({0.5F, 1}); }
    static Point bottom() { return at({0.5F, 0}); }
    static Point center() { return at(Middle); }
    static Point leftTop() { return at({0, 1}); }
    static Point rightTop() { return at({1, 1}); }
    static Point leftBottom() { return at({0, 0}); }
    static Point rightBottom() { return at({1, 0}); }
};

} // namespace tumbix
