#pragma once

#include "Scene/Stage.h"

#include <map>

namespace tumbix {

/// Turns the mouse and the fingers on a touch screen into touches, with at most one move a frame.
class Pointer {
public:
    /// With `mirrored`, a second finger lands opposite the first about the middle of the screen, for pinching.
    void pressMouse(Point location, bool mirrored);
    void moveMouse(Point location);
    void releaseMouse();
    /// Scrolls the view under the mouse. One step is a notch of the wheel, up or right.
    void turnWheel(Point steps) const;

    void pressFinger(int64_t finger, Point location);
    void moveFinger(int64_t finger, Point location);
    void releaseFinger(int64_t finger);

    /// Once a frame.
    void flushMoves();

private:
    struct Contact {
        Finger finger;
        bool moved = false;
    };

    std::map<int64_t, Contact> contacts_;
    Point mouse_;
    int nextId_ = 0;
};

} // namespace tumbix
