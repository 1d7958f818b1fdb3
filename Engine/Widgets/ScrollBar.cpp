/*
 * Sizes the thumb by the share of the content in view and places it by the share already scrolled.
 */
#include "Widgets/ScrollBar.h"

#include <algorithm>

namespace tumbix {
namespace {

constexpr float LeastThumbLength = 48;

} // namespace

void placeScrollBar(const ScrollView& view, Node& bar)
{
    const float height = view.content().height();
    const float range = height - view.height();
    // The test also keeps the divisions below from meeting a zero range.
    bar.setVisible(range >= 1 && !bar.children().empty());
    if (!bar.isVisible())
        return;
    Node& thumb = *bar.children().front();
    const float length = std::max(bar.height() * view.height() / height, LeastThumbLength);
    // An offset of 0 gives 1, the top of the bar.
    const float below = 1 - std::clamp(view.scrollOffset().y / range, 0.F, 1.F);
    thumb.setSize({thumb.width(), length});
    thumb.setY((bar.height() - length) * below + thumb.anchorOffset().y);
}

} // namespace tumbix
