#pragma once

#include "Programming/Core/ElementDrop.h"

namespace tumbix {

class ElementHost;

/// A block's touches: tells taps and scrolls from a pick-up, lets the block follow the finger, and drops, deletes or
/// leaves it when the finger lifts.
class ElementDrag {
public:
    explicit ElementDrag(ElementBase& block);

    void setSwallows(bool swallows) { eventListenerTouchMove_->swallows = swallows; }

    /// Ends the drag under way, if there is one, as if the block had been let go over nothing.
    static void abandon(ElementHost& host);

private:
    bool onElementTouchBegan(const Touch& touch);
    void onElementTouchMoved(const Touch& touch);
    void onElementTouchEnded();
    void onElementTouchCancelled();

    /// The drag that this block is part of, which may be that of the head of its chain; null when it lies still.
    ElementDrag* activeDrag() const;
    void moveInPalette(const Touch& touch);
    void moveOnCanvas(const Touch& touch);
    void startDrag(ElementHost& host);
    void follow(const Touch& touch);
    void release();
    void endDrag(ElementHost& host);
    void leaveLoose();

    ElementBase& block_;
    ElementDrop drop_;
    TouchListener* eventListenerTouchMove_ = nullptr;
    float touchMoveDistance_ = 0;
    int touchMoveCount_ = 0;
    bool isLongPressReady_ = false;
};

} // namespace tumbix
