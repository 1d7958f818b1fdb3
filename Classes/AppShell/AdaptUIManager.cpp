/*
 * Scales and places nodes by comparing their size with the visible area and undoing the scale of
 * their ancestors. The scaling methods go through `applyScale`, and the corner methods through
 * `insideCorner`, which leaves the placing to `getToWorldPosDis`. That one reads the node's size,
 * anchor and scale as they are at the call, so a node must be scaled and sized before it is
 * positioned, and positioned again after a change.
 */
#include "AppShell/AdaptUIManager.h"

#include "AppShell/Constants.h"
#include "Platform/BluePlugin.h"

namespace tumbix {
namespace {

constexpr int MostAncestors = 100;
constexpr Point LeftBottom{0, 0};
constexpr Point LeftTop{0, 1};
constexpr Point RightBottom{1, 0};
constexpr Point RightTop{1, 1};

Point times(Point a, Point b)
{
    return {a.x * b.x, a.y * b.y};
}

/// How many times the visible area holds this size, across and up.
Point screenRatio(Size size)
{
    // The top right corner serves as the size of the area. Neither side of `size` may be 0.
    const Point screen = VisibleRect::rightTop();
    return {screen.x / size.width, screen.y / size.height};
}

void applyScale(Node* node, float scale, bool absolute)
{
    // Dividing by the ancestors' scale makes the product on screen equal `scale`: under ancestors
    // at 0.5, a wanted 0.8 gives the node 1.6.
    const Point outer = absolute ? Point{1, 1} : AdaptUIManager::getParentsScale(node);
    node->setScale({scale / outer.x, scale / outer.y});
}

Point insideCorner(const Node* node, Point corner, Point distance, AdaptUIManager::BoxPoint point)
{
    // Nothing at a side of the screen goes under the notch, which may lie at either side as the phone turns.
    if (distance.x >= 0)
        distance.x = std::max(distance.x, BluePlugin().getLiuHaiPixel());
    // The factor is 1 for a corner share of 0 and -1 for a share of 1, so distances always point
    // into the screen: (30, 20) from the right top becomes (-30, -20). A negative distance skips
    // the notch limit above, so that the next step but one can still recognise it and keep the old
    // coordinate.
    const Point inward = times(distance, Point{1, 1} - corner * 2);
    const Point placed = AdaptUIManager::getToWorldPosDis(node, inward.x, inward.y, VisibleRect::at(corner), point);
    return {distance.x < 0 ? node->position().x : placed.x, distance.y < 0 ? node->position().y : placed.y};
}

} // namespace

AdaptUIManager::BoxPoint::BoxPoint(eAnchorPointType type)
{
    // In the order of `eAnchorPointType`, which starts at 1: AnchorTopCenter is 8 and takes entry
    // 7, (0.5, 1). A value outside the range leaves the shares empty, and `of` then falls back to
    // the node's anchor.
    constexpr Point Named[] = {Middle,    LeftBottom, LeftTop,   RightBottom, RightTop,
                               {0, 0.5F}, {1, 0.5F},  {0.5F, 1}, {0.5F, 0}};
    if (type >= AnchorCenter && type <= AnchorBottomCenter)
        shares_ = Named[type - AnchorCenter];
}

Point AdaptUIManager::getParentsScale(const Node* node)
{
    Point scale{1, 1};
    // Starts at the parent, so the node's own scale is not included, and ends at the root or at
    // the limit.
    for (int count = 0; count < MostAncestors && (node = node->parent()); ++count)
        scale = times(scale, node->scale());
    return scale;
}

Point AdaptUIManager::getTrueScale(const Node* node)
{
    return times(node->scale(), getParentsScale(node));
}

void AdaptUIManager::setFillScreen(Node* node, bool bigger, bool centre)
{
    // A side of 0 would make the ratio below a division by zero, so such a node keeps its scale
    // and position.
    if (node->width() <= 0 || node->height() <= 0)
        return;
    const Point ratio = screenRatio(node->size());
    // On a screen of 1280 x 720, a node of 640 x 480 has the ratios 2 and 1.5. The larger covers
    // the screen and overflows in height; the smaller shows the whole node.
    applyScale(node, bigger ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y), false);
    if (centre)
        setToScreenCentor(node);
}

void AdaptUIManager::setMinScale(Node* node, bool absolute)
{
    const Point ratio = screenRatio(DesignSize);
    applyScale(node, std::min(ratio.x, ratio.y), absolute);
}

Point AdaptUIManager::setScaleByScreeWidth(Node* node, bool absolute)
{
    const Point ratio = screenRatio(DesignSize);
    // Here the height is the tighter side, or both are equal. The returned 1 does not tell the
    // node's own scale, which stays as it was.
    if (ratio.x >= ratio.y)
        return {1, 1};
    applyScale(node, ratio.x, absolute);
    return node->scale();
}

void AdaptUIManager::setWorldConentSize(Node* node, Size size)
{
    // The size is set before scaling, so a node shown at 0.5 needs 400 to appear 200 wide.
    const Point scale = getTrueScale(node);
    node->setSize({size.width > 0 ? size.width / scale.x : node->width(),
                   size.height > 0 ? size.height / scale.y : node->height()});
}

void AdaptUIManager::fitAndCenter(Node* node)
{
    // The scale comes first because centring depends on it when the anchor is not in the middle.
    setMinScale(node, true);
    setToScreenCentor(node);
}

Point AdaptUIManager::getNodeScreenCentor(const Node* node)
{
    return getToWorldPosDis(node, 0, 0, VisibleRect::center(), AnchorCenter);
}

Point AdaptUIManager::getToWorldPosDis(const Node* node, float dx, float dy, Point reference, BoxPoint point)
{
    if (!node->parent())
        return node->position();
    const Point size{node->width(), node->height()};
    // The way on screen from `point` to the anchor. With a centred anchor, the left bottom point,
    // a size of 100 x 40 and a true scale of 2, it is (100, 40).
    const Point toAnchor = times(times(node->anchor() - point.of(*node), size), getTrueScale(node));
    // Not zero for a layer, whose position places its corner instead of its anchor.
    const Point anchorToPosition = node->anchorOffset() - times(node->anchor(), size);
    return node->parent()->toLocal(reference + Point{dx, dy} + toAnchor) + anchorToPosition;
}

Point AdaptUIManager::getToLBInByDis(const Node* node, float dx, float dy, BoxPoint point)
{
    return insideCorner(node, LeftBottom, {dx, dy}, point);
}

Point AdaptUIManager::getToLTInByDis(const Node* node, float dx, float dy, BoxPoint point)
{
    return insideCorner(node, LeftTop, {dx, dy}, point);
}

Point AdaptUIManager::getToRBInByDis(const Node* node, float dx, float dy, BoxPoint point)
{
    return insideCorner(node, RightBottom, {dx, dy}, point);
}

Point AdaptUIManager::getToRTInByDis(const Node* node, float dx, float dy, BoxPoint point)
{
    return insideCorner(node, RightTop, {dx, dy}, point);
}

Point AdaptUIManager::getToLBInByRatio(const Node* node, float fx, float fy, BoxPoint point)
{
    return insideCorner(node, LeftBottom, VisibleRect::at({fx, fy}), point);
}

Point AdaptUIManager::getToLTInByRatio(const Node* node, float fx, float fy, BoxPoint point)
{
    return insideCorner(node, LeftTop, VisibleRect::at({fx, fy}), point);
}

Point AdaptUIManager::getToRBInByRatio(const Node* node, float fx, float fy, BoxPoint point)
{
    return insideCorner(node, RightBottom, VisibleRect::at({fx, fy}), point);
}

Point AdaptUIManager::getToRTInByRatio(const Node* node, float fx, float fy, BoxPoint point)
{
    // The shares become a distance from the left bottom, which `insideCorner` then turns inward
    // from its own corner.
    return insideCorner(node, RightTop, VisibleRect::at({fx, fy}), point);
}

} // namespace tumbix
