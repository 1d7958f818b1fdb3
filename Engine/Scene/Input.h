#pragma once

#include "Core/Geometry.h"
#include "Core/Ref.h"

#include <functional>
#include <span>

namespace tumbix {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger, in world space.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;

    Point delta() const { return location - previous; }
};

/// Hears touches one by one, front to back, whether or not its node is shown. Made by `Node::addTouchListener`.
struct TouchListener : RefCounted {
    /// True claims the touch: only claimers hear the rest of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;

    /// Read after each callback for a claimed touch: keeps that event from all that lies behind.
    bool swallows = false;
    bool enabled = true;
};

/// Hears all the touches of an event that nobody swallowed.
using MultiTouchCallback = std::function<void(TouchPhase, std::span<const Touch>)>;

inline constexpr int BackKey = 6;

struct KeyEvent {
    int code = 0;
    bool released = false;
    /// Set it to keep the key from the listeners behind.
    bool stopped = false;
};

using KeyCallback = std::function<void(KeyEvent&)>;

} // namespace tumbix
