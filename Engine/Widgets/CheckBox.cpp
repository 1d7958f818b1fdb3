/*
 * Holds a checked state and draws the picture that belongs to it. Touches go through
 * `changeByUser`, which tells the listener, while code that calls `setChecked` stays silent.
 * `Switch` adds a thumb and dragging, and leaves taps to `CheckBox`.
 */
#include "Widgets/CheckBox.h"

#include "Render/DrawList.h"

namespace tumbix {
namespace {

/// A finger that has moved this far sideways drags a switch's thumb; a shorter move is still a tap.
constexpr float DragDistance = 12;

} // namespace

CheckBox::CheckBox(std::string unchecked, std::string checked)
{
    setTouchEnabled(true);
    setPictures(std::move(unchecked), std::move(checked));
}

void CheckBox::setPictures(std::string unchecked, std::string checked)
{
    checkedPicture_ = Picture(std::move(checked));
    const Picture before = std::exchange(uncheckedPicture_, Picture(std::move(unchecked)));
    followPicture(before, uncheckedPicture_);
}

void CheckBox::setChecked(bool checked)
{
    if (std::exchange(checked_, checked) != checked)
        redraw();
}

void CheckBox::changeByUser(bool checked)
{
    if (checked == checked_)
        return;
    setChecked(checked);
    // The state is already new when the listener runs. The copy keeps the function alive if it
    // replaces itself through `onChange`.
    if (const auto changed = changed_)
        changed(checked);
}

void CheckBox::handleTouch(TouchPhase phase, const Touch& /*touch*/)
{
    if (phase == TouchPhase::Ended)
        changeByUser(!checked_);
}

void CheckBox::draw(DrawList& list, const Paint& paint) const
{
    shownPicture().draw(list, pressLook(paint, true), Rect::of(size()), corners());
}

Switch::Switch(std::string offTrack, std::string onTrack, std::string thumb)
    : CheckBox(std::move(offTrack), std::move(onTrack)), thumb_(std::move(thumb))
{
}

void Switch::setThumb(std::string path)
{
    thumb_ = Picture(std::move(path));
    redraw();
}

void Switch::handleTouch(TouchPhase phase, const Touch& touch)
{
    // From x 100 to 115 is a drag to on, at once and without waiting for the finger to lift;
    // further moves the same way change nothing. From 100 to 92 is still a tap, and toggles at its
    // end.
    const float way = touch.location.x - touch.start.x;
    if (std::abs(way) >= DragDistance && phase != TouchPhase::Cancelled)
        changeByUser(way > 0);
    else
        CheckBox::handleTouch(phase, touch);
}

void Switch::draw(DrawList& list, const Paint& paint) const
{
    CheckBox::draw(list, paint);
    // On a track of 80 by 40 the thumb's middle is at x 20 when off and at 60 when on, always half
    // the height from the end.
    const float inset = height() / 2;
    thumb_.drawAround(list, paint, {isChecked() ? width() - inset : inset, inset});
}

} // namespace tumbix
