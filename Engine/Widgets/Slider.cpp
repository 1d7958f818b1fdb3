/*
 * Draws a bar filled up to a percent, and lets a finger drag a thumb along it. A touch becomes a
 * percent by its x over the widget's width, passes through the clamp in setPercent and then goes
 * to the callback. Bar and thumb are both drawn from the stored percent, so they agree.
 */
#include "Widgets/Slider.h"

#include "Render/DrawList.h"

#include <algorithm>

namespace tumbix {
namespace {

/// A slider can be touched in a band at least this high, however thin its track.
constexpr float LeastReach = 64;

} // namespace

ProgressBar::ProgressBar(std::string bar, std::string track)
{
    setPictures(std::move(bar), std::move(track));
}

void ProgressBar::setPictures(std::string bar, std::string track)
{
    track_ = Picture(std::move(track));
    const Picture before = std::exchange(bar_, Picture(std::move(bar)));
    followPicture(before, bar_);
}

void ProgressBar::setPercent(float percent)
{
    // What is not above 0, a NaN included, becomes 0; with a maximum of 100, 130 becomes 100.
    percent = percent > 0 ? std::min(percent, maxPercent_) : 0;
    if (std::exchange(percent_, percent) != percent)
        redraw();
}

void ProgressBar::draw(DrawList& list, const Paint& paint) const
{
    track_.draw(list, paint, Rect::of(size()), corners());
    // The bar is cut off, not squeezed: at 25 of 100 and a width of 400, the clip is 100 wide.
    list.pushClip(paint.transform.apply(Rect{0, 0, width() * percent_ / maxPercent_, height()}));
    bar_.draw(list, paint, Rect::of(size()), corners());
    list.popClip();
}

Slider::Slider(std::string bar, std::string track, std::string thumb)
    : ProgressBar(std::move(bar), std::move(track)), thumb_(std::move(thumb))
{
    setTouchEnabled(true);
}

void Slider::setThumb(std::string path)
{
    thumb_ = Picture(std::move(path));
    redraw();
}

bool Slider::hitTest(Point world) const
{
    const float overhang = thumb_.size().width / 2;
    const float reach = std::max({height(), thumb_.size().height, LeastReach});
    // For a height of 20 and a thumb of 40 by 40, the band runs from y -22 to 42, and 20 past each
    // end.
    const Rect band{-overhang, (height() - reach) / 2, width() + 2 * overhang, reach};
    return worldTransform().isInvertible() && band.contains(toLocal(world));
}

void Slider::handleTouch(TouchPhase phase, const Touch& touch)
{
    if (phase != TouchPhase::Cancelled)
        setPercent(std::round(toLocal(touch.location).x / width() * maxPercent()));
    // Calls a copy, so that the callback may replace itself through onChange while it runs.
    if (const auto changed = changed_)
        changed(static_cast<int>(percent()), phase);
}

void Slider::draw(DrawList& list, const Paint& paint) const
{
    ProgressBar::draw(list, paint);
    thumb_.drawAround(list, pressLook(paint, true), {width() * percent() / maxPercent(), height() / 2});
}

} // namespace tumbix
