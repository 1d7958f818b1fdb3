/*
 * Turns raw touches into presses, touch callbacks and clicks. The listener calls `beginPress`,
 * which decides whether to take the touch and collects the outer widgets that watch it; later
 * phases go through `continuePress`. That settles whether the press still holds, tells the
 * watchers, then the widget itself, then the callbacks. `press_` is made on first need, so a
 * widget without touches or callbacks stays small.
 */
#include "Scene/Widget.h"

#include "Scene/Behaviour.h"

namespace tumbix {

/// What only a widget that reacts to touches needs.
struct Widget::Press {
    TouchCallback touched;
    std::function<void()> clicked;
    Touch touch;
    /// The scroll views around the widget, for the touch that it holds.
    std::vector<Weak<Widget>> watchers;
    bool swallows = true;
    // Once set, it stays until the next press begins, so a touch lost to a scroll does not come
    // back.
    bool yielded = false;
};

Widget::Widget()
{
    setAnchor(Middle);
}

Widget::Press& Widget::press()
{
    if (!press_)
        press_ = std::make_shared<Press>();
    return *press_;
}

void Widget::setEnabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) != enabled)
        redraw();
}

void Widget::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
    // Disabling keeps the listener, and `beginPress` then refuses new touches. Enabling again must
    // not add a second one.
    if (!enabled || behaviour().widgetListener)
        return;
    TouchListener* listener = behaviour().widgetListener = addTouchListener();
    // Reads the default from a temporary, so that `press_` is not created just for this.
    listener->swallows = press_ ? press_->swallows : Press().swallows;
    listener->began = [this](const Touch& touch) { return beginPress(touch); };
    listener->moved = [this](const Touch& touch) { continuePress(TouchPhase::Moved, touch); };
    listener->ended = [this](const Touch& touch) { continuePress(TouchPhase::Ended, touch); };
    listener->cancelled = [this](const Touch& touch) { continuePress(TouchPhase::Cancelled, touch); };
}

void Widget::setSwallowsTouches(bool swallows)
{
    press().swallows = swallows;
    if (TouchListener* listener = behaviour().widgetListener)
        listener->swallows = swallows;
}

void Widget::onTouch(TouchCallback callback)
{
    press().touched = std::move(callback);
}

void Widget::onClick(std::function<void()> callback)
{
    press().clicked = std::move(callback);
}

const Touch& Widget::touch() const
{
    // Lets a const call answer without creating `press_`.
    static constexpr Touch None;
    return press_ ? press_->touch : None;
}

bool Widget::hitTest(Point world) const
{
    // A widget scaled to nothing has no inverse transform, so no point can be mapped into it.
    return worldTransform().isInvertible() && Rect::of(size()).contains(toLocal(world));
}

bool Widget::beginPress(const Touch& touch)
{
    // The hit test comes first: it is the only test that does not walk up a tree that may be very deep.
    if (!touchEnabled_ || !enabled_ || !hitTest(touch.location) || !isShown() || !isUnclippedAt(touch.location))
        return false;
    std::vector<Weak<Widget>> watchers;
    for (auto* outer = ancestor<Widget>(); outer; outer = outer->ancestor<Widget>()) {
        // One disabled ancestor refuses the touch, even if it does not watch its descendants.
        if (!outer->enabled_)
            return false;
        if (outer->touchEnabled_ && outer->watchesDescendants() && yieldsToGestures())
            watchers.emplace_back(outer);
    }
    // A second finger takes the press over.
    press().watchers = std::move(watchers);
    press().touch = touch;
    press().yielded = false;
    continuePress(TouchPhase::Began, touch);
    return true;
}

void Widget::continuePress(TouchPhase phase, const Touch& touch)
{
    Press& state = press();
    // After a second finger has taken over, the first one's remaining events end here.
    if (touch.id != state.touch.id)
        return;
    state.touch = touch;
    // Iterates over a copy, since a handler may begin another press and replace the list. The
    // references are weak because a watcher may be destroyed during the touch.
    for (const Weak<Widget>& weak : std::vector(state.watchers)) {
        const Ref<Widget> watcher = weak.get();
        if (!watcher)
            continue;
        // Checked before the watcher gets this event, so a scroll that starts with this move is
        // noticed at the next event.
        state.yielded = state.yielded || (phase != TouchPhase::Began && watcher->isGesturing());
        if (state.swallows)
            watcher->handleTouch(phase, touch);
    }

    // Worked out anew each time: sliding off the widget releases it and sliding back presses it
    // again, unless it has yielded.
    const bool holds = !state.yielded && enabled_ && (!yieldsToGestures() || hitTest(touch.location));
    // A release outside becomes a cancel here, which is what keeps `report` from clicking.
    if (phase == TouchPhase::Ended && !holds)
        phase = TouchPhase::Cancelled;
    // Comes before the handlers, so they already see the widget released when the touch ends.
    setPressed(holds && (phase == TouchPhase::Began || phase == TouchPhase::Moved));
    handleTouch(phase, touch);
    report(phase);
}

void Widget::report(TouchPhase phase)
{
    // Copies, since a callback may replace itself.
    if (const auto touched = press().touched)
        touched(*this, phase);
    // Read only after the touch callback has run, so a click callback set there counts for this
    // same touch.
    if (const auto clicked = press().clicked; clicked && phase == TouchPhase::Ended)
        clicked();
}

void Widget::setPressed(bool pressed)
{
    if (std::exchange(pressed_, pressed) != pressed)
        redraw();
}

} // namespace tumbix
