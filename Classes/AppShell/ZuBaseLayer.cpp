/*
 * Adds a title 55 below the top middle of the visible area; each call adds another label.
 */
#include "AppShell/ZuBaseLayer.h"

#include "AppShell/Constants.h"
#include "AppShell/VisibleRect.h"
#include "Scene/Label.h"

namespace tumbix {

void ZuBaseLayer::initTitle(const std::string& text)
{
    addChild(make<Label>(text, BoldFont, 32), 10)->setPosition(VisibleRect::top() - Point{0, 55});
}

} // namespace tumbix
