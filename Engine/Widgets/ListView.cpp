/*
 * Keeps the children of a scroll view's content in a row and turns touches on them into item
 * events. The order of the content's children is the order of the list, so there is no second list
 * to keep in step. Each change of items, spacing, alignment, direction or view size ends in
 * layOutItems, which measures the content first and then places the items in it.
 */
#include "Widgets/ListView.h"

#include "Widgets/Layout.h"

#include <algorithm>

namespace tumbix {

ListView::ListView(Size size, Direction direction) : ScrollView(size, direction) {}

void ListView::setDirection(Direction direction)
{
    ScrollView::setDirection(direction);
    layOutItems();
}

void ListView::setSpacing(float spacing)
{
    spacing_ = spacing;
    layOutItems();
}

void ListView::setItemAlignment(Align alignment)
{
    alignment_ = alignment;
    layOutItems();
}

Node* ListView::item(int index) const
{
    return index >= 0 && index < itemCount() ? items()[index].get() : nullptr;
}

void ListView::insertItem(const Ref<Node>& item, int index)
{
    // Clamping puts a negative index at the front and one past the end at the back. The copy is
    // taken before the new item joins, since the children are about to be rearranged.
    const std::vector<Ref<Node>> later(items().begin() + std::clamp(index, 0, itemCount()), items().end());
    content().addChild(item);
    // The new item was added at the end. Setting z again, in order, is meant to bring each later
    // item behind it, which relies on setZ placing a node after its equals.
    for (const Ref<Node>& node : later)
        node->setZ(0);
    layOutItems();
}

void ListView::removeItem(int index)
{
    if (Node* node = item(index))
        node->removeFromParent();
    layOutItems();
}

void ListView::removeAllItems()
{
    content().removeAllChildren();
    selected_ = -1;
    layOutItems();
}

Node* ListView::addModelItem()
{
    // Percentages in the copy are measured against the model's parent, or the stage if it has
    // none, and not against this list.
    const Ref<Node> copy = model_ ? cloneLayoutNode(*model_) : nullptr;
    return copy ? addItem(copy) : nullptr;
}

void ListView::onResize()
{
    layOutItems();
}

void ListView::layOutItems()
{
    const bool horizontal = direction() == Direction::Horizontal;
    // Starting one spacing short cancels the one added after the last item: three items of 100
    // with spacing 10 give -10 + 3 * 110 = 320.
    float length = items().empty() ? 0 : -spacing_;
    for (const Ref<Node>& node : items())
        length += (horizontal ? node->width() : node->height()) + spacing_;
    setContentSize(horizontal ? Size{length, 0} : Size{0, length});

    // Sizes count unscaled, so that an item that shrinks while it is pressed keeps its place.
    const float across = static_cast<float>(alignment_) / 2;
    float way = 0;
    for (const Ref<Node>& node : items()) {
        const auto [itemWidth, itemHeight] = node->size();
        // Y grows upwards, so a vertical list counts down from the content's top: in a content of
        // 320 those three items stand at 220, 110 and 0. The real content height is used because a
        // short list is stretched to the view. For the same reason a horizontal list turns the
        // share across round, to start at the top.
        const Point corner = horizontal ? Point{way, (height() - itemHeight) * (1 - across)}
                                        : Point{(width() - itemWidth) * across, content().height() - way - itemHeight};
        node->setPosition(corner + node->anchorOffset());
        way += (horizontal ? itemWidth : itemHeight) + spacing_;
    }
}

int ListView::indexAt(Point world) const
{
    const auto found = std::ranges::find_if(
        items(), [&](const Ref<Node>& node) { return node->isVisible() && node->worldBounds().contains(world); });
    return found == items().end() ? -1 : static_cast<int>(found - items().begin());
}

void ListView::handleTouch(TouchPhase phase, const Touch& touch)
{
    // Read first, because the base class clears the gesture when the finger lifts, and a scroll
    // would then pass for a tap.
    const bool scrolled = isGesturing();
    ScrollView::handleTouch(phase, touch);
    if (phase == TouchPhase::Began)
        selected_ = indexAt(touch.location);
    if (phase == TouchPhase::Ended && (scrolled || indexAt(touch.location) != selected_))
        phase = TouchPhase::Cancelled;
    // The callback is copied so that it may replace itself while it runs. A touch that began
    // between items has index -1 and reports nothing.
    if (const auto touched = itemTouched_; touched && selected_ >= 0 && phase != TouchPhase::Moved)
        touched(selected_, phase);
}

} // namespace tumbix
