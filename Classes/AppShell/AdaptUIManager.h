#pragma once

#include "AppShell/VisibleRect.h"

namespace tumbix {

/// A point of a node's box. Any other value means the node's own anchor.
enum eAnchorPointType : int {
    AnchorCenter = 1,
    AnchorLeftBottom,
    AnchorLeftTop,
    AnchorRightBottom,
    AnchorRightTop,
    AnchorLeftCenter,
    AnchorRightCenter,
    AnchorTopCenter,
    AnchorBottomCenter,
};

/// Fits nodes that were laid out for the design size to the visible area. It has no state, so all of it is static.
/// Positions are in the space of the node's parent; a node without one keeps its position.
class AdaptUIManager : public Singleton<AdaptUIManager> {
public:
    /// A point of a node's box, by name or as shares of its size.
    class BoxPoint {
    public:
        BoxPoint(eAnchorPointType type);
        BoxPoint(Point shares) : shares_(shares) {}
        Point of(const Node& node) const { return shares_.value_or(node.anchor()); }

    private:
        std::optional<Point> shares_;
    };

    static bool isIphoneX() { return false; }
    static Node* getNodeParent(const Node* node) { return node->parent(); }
    /// The product of the scales of the nearest hundred ancestors, and that times the node's own.
    static Point getParentsScale(const Node* node);
    static Point getTrueScale(const Node* node);

    /// Covers the visible area (`bigger`) or fits inside it.
    static void setFillScreen(Node* node, bool bigger = true, bool centre = true);
    /// Shrinks the node as much as the screen is narrower than the design. Unless `absolute`, allows for the
    /// ancestors' scale.
    static void setMinScale(Node* node, bool absolute);
    /// The same, but leaves the node alone on a screen that is wide enough. Returns the scale set, or 1.
    static Point setScaleByScreeWidth(Node* node, bool absolute);
    /// Gives the node this size on screen; a side that is not above 0 stays.
    static void setWorldConentSize(Node* node, Size size);
    /// What most screens do with their layout: `setMinScale`, then `setToScreenCentor`.
    static void fitAndCenter(Node* node);

    static Point getNodeScreenCentor(const Node* node);
    static void setToScreenCentor(Node* node) { node->setPosition(getNodeScreenCentor(node)); }
    static void setToHorizontalCentor(Node* node) { node->setX(getNodeScreenCentor(node).x); }
    static void setToVerticalCentor(Node* node) { node->setY(getNodeScreenCentor(node).y); }

    /// The position that puts `point` at the world point `reference` + (dx, dy).
    static Point getToWorldPosDis(const Node* node, float dx, float dy, Point reference, BoxPoint point);

    /// The position that puts `point` this far inside a corner of the screen. A negative distance keeps that
    /// coordinate.
    static Point getToLBInByDis(const Node* node, float dx, float dy, BoxPoint point);
    static Point getToLTInByDis(const Node* node, float dx, float dy, BoxPoint point);
    static Point getToRBInByDis(const Node* node, float dx, float dy, BoxPoint point);
    static Point getToRTInByDis(const Node* node, float dx, float dy, BoxPoint point);

    /// The same with shares of the visible width and height.
    static Point getToLBInByRatio(const Node* node, float fx, float fy, BoxPoint point);
    static Point getToLTInByRatio(const Node* node, float fx, float fy, BoxPoint point);
    static Point getToRBInByRatio(const Node* node, float fx, float fy, BoxPoint point);
    static Point getToRTInByRatio(const Node* node, float fx, float fy, BoxPoint point);
};

} // namespace tumbix
