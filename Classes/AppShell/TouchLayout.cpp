/*
 * Scales its parent on touch and reports taps to a callback, leaving touches unswallowed so that
 * the list behind can scroll.
 */
#include "AppShell/TouchLayout.h"

namespace tumbix {
namespace {

constexpr float PressedScale = 0.95F;
constexpr float TapDistance = 5;

} // namespace

void TouchLayout::onEnter()
{
    setTouchEnabled(true);
    setSwallowsTouches(false);
    changeTouchListener();
}

void TouchLayout::changeTouchListener()
{
    onTouch([this](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Moved)
            return;
        if (parent())
            parent()->setScale(phase == TouchPhase::Began ? PressedScale : 1);
        // Moving from (10, 10) to (13, 13) is about 4.2 and counts; to (14, 13) is exactly 5 and
        // doesn't.
        const bool tap = phase != TouchPhase::Began && (touch().location - touch().start).length() < TapDistance;
        // Target and callback are copied first, as the callback may replace them or remove the
        // cell that owns this layout.
        Widget* const target = touchWidget_;
        if (const TouchCallback tapped = tapped_; tap && tapped)
            tapped(target ? *target : *this, TouchPhase::Ended);
    });
}

} // namespace tumbix
