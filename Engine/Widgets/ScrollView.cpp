/*
 * Moves a content node behind a clipping window by finger, by momentum and by call. All movement
 * goes through place, which sets the content's position from the offset and reports a change.
 * While a finger is down, a frame timer measures the speed of the offset; on release, coasting
 * takes over that timer, slows the content down and pulls it back from beyond its ends.
 */
#include "Widgets/ScrollView.h"

#include <algorithm>

namespace tumbix {
namespace {

/// A finger that has moved this far along the view scrolls it and no longer taps.
constexpr float ScrollDistance = 10;
/// The share of the finger's way that the content follows beyond its end.
constexpr float Resistance = 0.4F;
/// Rates of decay, per second.
constexpr float Friction = 4;
constexpr float Spring = 16;
/// Units a second below which the content counts as still.
constexpr float RestingSpeed = 20;
constexpr const char* MotionTimer = "scroll view motion";

} // namespace

ScrollView::ScrollView(Size size, Direction direction)
    : Panel(size), content_(addChild(make<Node>())), direction_(direction)
{
    setClipsChildren(true);
    setTouchEnabled(true);
    setContentSize({});
}

void ScrollView::setContentSize(Size size)
{
    wanted_ = size;
    content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    // During a drag the offset is left alone, even beyond an end, so that the content does not
    // jump under the finger.
    place(scrolling_ ? offset_ : held(offset_));
}

void ScrollView::onResize()
{
    setContentSize(wanted_);
}

Point ScrollView::scrollOffset() const
{
    return offset_;
}

void ScrollView::scrollTo(Point offset)
{
    // Without this, a coasting content would move on from the new place.
    velocity_ = {};
    place(held(offset));
}

Point ScrollView::range() const
{
    return alongAxes({content_->width() - width(), content_->height() - height()});
}

Point ScrollView::held(Point offset) const
{
    return {std::clamp(offset.x, 0.F, range().x), std::clamp(offset.y, 0.F, range().y)};
}

Point ScrollView::alongAxes(Point vector) const
{
    return {direction_ == Direction::Vertical ? 0 : vector.x, direction_ == Direction::Horizontal ? 0 : vector.y};
}

void ScrollView::place(Point offset)
{
    // Offsets run down from the top while y runs up. With a view of 480 and a content of 960,
    // offset 0 puts the content at -480, so the tops meet, and offset 480 puts it at 0.
    content_->setPosition({-offset.x, height() - content_->height() + offset.y});
    if (std::exchange(offset_, offset) != offset && scrolled_)
        scrolled_();
}

void ScrollView::handleTouch(TouchPhase phase, const Touch& touch)
{
    if (phase == TouchPhase::Began) {
        finger_ = touch.id;
        scrolling_ = false;
        velocity_ = {};
        offsetLastFrame_ = offset_;
        // Measuring and coasting use the same timer name, so that one takes the place of the other
        // and a touch stops a coasting content.
        timers().everyFrame(MotionTimer, [this](float seconds) { measureVelocity(seconds); });
    } else if (touch.id == finger_ && phase == TouchPhase::Moved) {
        follow(touch);
    } else if (touch.id == finger_) {
        finger_ = -1;
        scrolling_ = false;
        timers().everyFrame(MotionTimer, [this](float seconds) { coast(seconds); });
    }
}

void ScrollView::follow(const Touch& touch)
{
    const bool canMove = bounces_ || range() != Point();
    const bool starts = !scrolling_ && canMove && alongAxes(touch.location - touch.start).length() >= ScrollDistance;
    scrolling_ = scrolling_ || starts;
    if (!scrolling_)
        return;
    // The first step counts from where the touch began, so the distance spent on telling a scroll
    // from a tap is made up.
    const Point moved = toLocal(touch.location) - toLocal(starts ? touch.start : touch.previous);
    const Point target = offset_ + alongAxes({-moved.x, moved.y});
    const Point excessBefore = offset_ - held(offset_);
    const Point excess = target - held(target);
    const bool outward = excess.length() > excessBefore.length();
    if (!bounces_)
        place(held(target));
    else
        place(outward ? held(target) + excessBefore + (excess - excessBefore) * Resistance : target);
}

void ScrollView::measureVelocity(float seconds)
{
    // Averaging with the previous value smooths uneven frames, and halves the speed each frame
    // that the finger rests, so a late release does not fling.
    velocity_ = (velocity_ + (offset_ - std::exchange(offsetLastFrame_, offset_)) / seconds) / 2;
}

void ScrollView::coast(float seconds)
{
    const Point target = offset_ + velocity_ * seconds;
    // The exponential makes the return independent of the frame rate: 100 beyond the end shrinks
    // to about 20 in a tenth of a second. Without bouncing the excess is dropped at once.
    const Point excess = bounces_ ? (target - held(target)) * std::exp(-Spring * seconds) : Point();
    velocity_ = velocity_ * std::exp(-(target == held(target) ? Friction : 2 * Spring) * seconds);
    const bool rests = velocity_.length() < RestingSpeed && excess.length() < 0.5F;
    if (rests)
        timers().cancel(MotionTimer);
    // At rest the last fraction of excess is dropped, so the content ends exactly within its
    // range.
    place(held(target) + (rests ? Point() : excess));
}

} // namespace tumbix
