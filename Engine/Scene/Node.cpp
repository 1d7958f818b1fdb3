/*
 * Holds a node's geometry, look and clipping, and asks the stage for a new frame when they change.
 * World transforms are computed lazily: a change marks the node and its descendants stale, and
 * `worldTransform` refreshes the stale chain when asked. Both rely on the rule that everything
 * below a stale node is stale too. Walks up and down the tree are loops, so depth does not use up
 * the call stack.
 */
#include "Scene/Node.h"

#include "Render/DrawList.h"
#include "Scene/Behaviour.h"
#include "Scene/Stage.h"

namespace tumbix {

Node::Node() = default;

Node::~Node()
{
    stopAllActions();
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        // A count of 1 means that only this node holds the child, which is about to go with it;
        // others live on as roots and need a new world transform.
        if (child->referenceCount() > 1)
            child->invalidateTransform();
    }
}

void Node::setPosition(Point position)
{
    if (std::exchange(position_, position) != position)
        invalidateTransform();
}

void Node::setAnchor(Point anchor)
{
    if (std::exchange(anchor_, anchor) != anchor)
        invalidateTransform();
}

Point Node::anchorOffset() const
{
    return anchorShifts_ ? Point{anchor_.x * size_.width, anchor_.y * size_.height} : Point();
}

void Node::setAnchorShifts(bool shifts)
{
    anchorShifts_ = shifts;
    invalidateTransform();
}

void Node::setSize(Size size)
{
    if (std::exchange(size_, size) == size)
        return;
    // With the anchor at (0, 0) the pivot stays at the corner for any size, so the transform does
    // not change.
    if (anchor_ != Point())
        invalidateTransform();
    redraw();
    onResize();
}

void Node::setScale(Point scale)
{
    if (std::exchange(scale_, scale) != scale)
        invalidateTransform();
}

void Node::setRotation(float degrees)
{
    if (std::exchange(rotation_, degrees) != degrees)
        invalidateTransform();
}

Transform Node::localTransform() const
{
    // With size (100, 50), the middle as anchor and position (10, 0), the pivot is (50, 25). An
    // unscaled, unrotated node then has its corner at (-40, -25), or at (10, 0) if the anchor does
    // not shift it.
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    if (anchorShifts_)
        return Transform::placing(position_, pivot, scale_, rotation_);
    // Adding the position last keeps an unscaled layer exactly on it.
    return Transform::translation(position_) * Transform::placing(pivot, pivot, scale_, rotation_);
}

const Transform& Node::worldTransform() const
{
    if (!worldStale_)
        return world_;
    std::vector<const Node*> staleAncestors;
    // The walk can stop at the first fresh ancestor, since nothing above a fresh node is stale.
    for (const Node* node = parent_; node && node->worldStale_; node = node->parent_)
        staleAncestors.push_back(node);

    const auto refresh = [](const Node* node) {
        node->world_ = node->parent_ ? node->parent_->world_ * node->localTransform() : node->localTransform();
        node->worldStale_ = false;
    };
    // Outermost first, because each refresh multiplies by its parent's finished transform.
    std::for_each(staleAncestors.rbegin(), staleAncestors.rend(), refresh);
    refresh(this);
    return world_;
}

void Node::invalidateTransform()
{
    redraw();
    // If the node was stale already, so are its descendants, and the walk can be spared.
    if (std::exchange(worldStale_, true) || children_.empty())
        return;
    std::vector<Node*> pending{this};
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        for (const auto& child : node->children_) {
            if (!std::exchange(child->worldStale_, true) && !child->children_.empty())
                pending.push_back(child);
        }
    }
}

void Node::setVisible(bool visible)
{
    // `redraw` would not do here: it ignores hidden nodes, so hiding one would leave it on the
    // screen.
    if (std::exchange(visible_, visible) != visible && onStage_)
        stage().requestDraw();
}

bool Node::isShown() const
{
    const Node* node = this;
    while (node && node->visible_)
        node = node->parent_;
    return !node;
}

void Node::setOpacity(uint8_t opacity)
{
    if (std::exchange(color_.alpha, opacity) != opacity)
        redraw();
}

void Node::setPassesOpacity(bool passes)
{
    passesOpacity_ = passes;
    redraw();
}

void Node::setColor(Color color)
{
    // The alpha slot stores the opacity, which a new colour must not overwrite.
    color.alpha = color_.alpha;
    if (std::exchange(color_, color) != color)
        redraw();
}

void Node::setShader(const Shader* shader)
{
    if (std::exchange(shader_, shader) != shader)
        redraw();
}

void Node::setClipsChildren(bool clips)
{
    clipsChildren_ = clips;
    redraw();
}

bool Node::isUnclippedAt(Point world) const
{
    // Starts at the parent, as a node's own clip cuts only its children.
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node->clipsChildren_ && !node->clipAdmits(node->toLocal(world)))
            return false;
    }
    return true;
}

bool Node::clipAdmits(Point local) const
{
    return Rect::of(size_).contains(local);
}

void Node::pushClip(DrawList& list, const Paint& paint) const
{
    list.pushClip(paint.transform.apply(Rect::of(size_)));
}

void Node::redraw() const
{
    if (onStage_ && visible_)
        stage().requestDraw();
}

} // namespace tumbix
