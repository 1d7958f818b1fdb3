/*
 * Lays a shade over the screen, at first 204 of 255 or 80 percent opaque, and claims the touches
 * that reach it.
 */
#include "AppShell/LayerMask.h"

#include "Core/Text.h"

namespace tumbix {

LayerMask::LayerMask()
{
    shade_ = addChild(make<ColorLayer>(Black.withAlpha(204)), 1);
    shade_->setTag(1);

    TouchListener* listener = addTouchListener();
    listener->swallows = true;
    listener->began = [](const Touch&) { return true; };
}

// The fraction is cut off: 127.9 sets 127.
void LayerMask::setBgOpacity(float opacity)
{
    shade_->setOpacity(static_cast<uint8_t>(truncateToInt(opacity)));
}

} // namespace tumbix
