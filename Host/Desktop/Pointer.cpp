/*
 * Turns a mouse into touches, with a second finger mirrored through the middle of the screen for
 * pinches. Presses and releases go to the app at once, while moves are noted in contacts_ until
 * flushMoves sends them. The owner therefore has to call flushMoves regularly, or a drag shows
 * only when a finger lifts.
 */
#include "Desktop/Pointer.h"

#include "Common/AppHost.h"
#include "Widgets/ScrollView.h"

namespace tumbix {
namespace {

// Outside the numbers that touch screens give their fingers.
constexpr int64_t MouseFinger = -1;
constexpr int64_t MirrorFinger = -2;
constexpr float WheelStep = 60;

// In a visible area of 1334 by 750, (400, 300) gives (934, 450).
Point mirrorOf(Point location)
{
    return stage().visibleSize().center() * 2 - location;
}

// Visits a parent before its children and siblings in their order, so a later match replaces an
// earlier one. An invisible node hides all below it.
ScrollView* frontmostViewAt(Point location)
{
    ScrollView* front = nullptr;
    std::vector<Node*> pending{stage().scene()};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        if (!node->isVisible())
            continue;
        if (auto* view = dynamic_cast<ScrollView*>(node); view && view->worldBounds().contains(location))
            front = view;
        else if (dynamic_cast<ColorLayer*>(node) && node->size() == stage().visibleSize())
            front = nullptr; // The backing of a dialog covers what lies behind it.
        pending.insert(pending.end(), node->children().rbegin(), node->children().rend());
    }
    return front;
}

} // namespace

void Pointer::pressMouse(Point location, bool mirrored)
{
    pressFinger(MouseFinger, location);
    if (mirrored)
        pressFinger(MirrorFinger, mirrorOf(location));
}

void Pointer::moveMouse(Point location)
{
    // Kept with no button down too, since turnWheel looks for the view under it.
    mouse_ = location;
    moveFinger(MouseFinger, location);
    // Does nothing unless the mirror finger is down, as moveFinger passes over fingers without a
    // contact.
    moveFinger(MirrorFinger, mirrorOf(location));
}

void Pointer::releaseMouse()
{
    releaseFinger(MirrorFinger);
    releaseFinger(MouseFinger);
}

void Pointer::turnWheel(Point steps) const
{
    if (ScrollView* view = frontmostViewAt(mouse_)) {
        const bool sideways = view->direction() == Direction::Horizontal;
        // A plain wheel also moves a horizontal view: steps of (0, 1) give an x of -60.
        view->scrollBy(Point{sideways ? steps.x - steps.y : steps.x, -steps.y} * WheelStep);
    }
}

void Pointer::pressFinger(int64_t finger, Point location)
{
    // A finger that is still down is lifted first, so its Began gets an Ended before the next one.
    releaseFinger(finger);
    const Finger landed{nextId_++, location};
    contacts_[finger] = {landed};
    AppHost::touch(TouchPhase::Began, {&landed, 1});
}

void Pointer::moveFinger(int64_t finger, Point location)
{
    if (const auto found = contacts_.find(finger);
        found != contacts_.end() && found->second.finger.location != location)
        found->second = {{found->second.finger.id, location}, true};
}

void Pointer::releaseFinger(int64_t finger)
{
    if (!contacts_.contains(finger))
        return;
    // Must come before the contact is taken out, so that the app sees the last move before the
    // end.
    flushMoves();
    const Finger lifted = contacts_.extract(finger).mapped().finger;
    AppHost::touch(TouchPhase::Ended, {&lifted, 1});
}

void Pointer::flushMoves()
{
    // All the fingers go in one event, so that a pinch always sees both.
    bool moved = false;
    std::vector<Finger> fingers;
    for (auto& [key, contact] : contacts_) {
        // The exchange stands on the left because || would skip it once `moved` is true, and leave
        // later flags set.
        moved = std::exchange(contact.moved, false) || moved;
        fingers.push_back(contact.finger);
    }
    if (moved)
        AppHost::touch(TouchPhase::Moved, fingers);
}

} // namespace tumbix
