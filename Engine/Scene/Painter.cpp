/*
 * Walks a node tree with an explicit stack, `path_`, so that a deep tree does not use up the call
 * stack. `paint` draws the root's level first, then the subtrees set aside in `lifted_`, which may
 * add more. Opacity is multiplied on the way down, and a node's clip stays pushed until its last
 * child is done.
 */
#include "Scene/Painter.h"

#include "Scene/Stage.h"

#include <algorithm>

namespace tumbix {
namespace {

/// How far a title or a thumb may stick out of its widget's box.
constexpr float Overhang = 200;

} // namespace

Painter::Painter(DrawList& list, const Transform& view, float opacity) : list_(list), view_(view), opacity_(opacity)
{
    const Size screen = stage().visibleSize();
    reach_ = {-Overhang, -Overhang, screen.width + 2 * Overhang, screen.height + 2 * Overhang};
}

void Painter::paint(const Node& root)
{
    if (root.visible_)
        paintLevel(root, 1);
    while (!lifted_.empty()) {
        // Of equal values the first one found goes first. A lifted subtree is drawn after the
        // clips around it are popped, so its ancestors do not clip it.
        const auto lowest =
            std::ranges::min_element(lifted_, {}, [](const Lifted& entry) { return entry.node->globalZ_; });
        const Lifted next = *lowest;
        lifted_.erase(lowest);
        paintLevel(*next.node, next.opacity);
    }
}

void Painter::paintLevel(const Node& root, float opacity)
{
    open(root, opacity);
    while (!path_.empty()) {
        Visit& visit = path_.back();
        const auto& children = visit.node->children_;
        const Node* child = visit.nextChild < children.size() ? children[visit.nextChild].get() : nullptr;
        // Relies on `children_` being in rising `z_` order: with -1, 0 and 2, the node is drawn
        // after the first child.
        if (!visit.drawn && (!child || child->z_ >= 0)) {
            visit.drawn = true;
            drawNode(*visit.node, visit.ownOpacity);
        }
        if (!child) {
            if (visit.node->clipsChildren_)
                list_.popClip();
            path_.pop_back();
            continue;
        }
        // Must come before `open`, whose push may move `path_` and leave `visit` dangling.
        ++visit.nextChild;
        if (child->visible_ && child->globalZ_ > root.globalZ_)
            lifted_.push_back({child, visit.opacity});
        else if (child->visible_)
            open(*child, visit.opacity);
    }
}

void Painter::open(const Node& node, float opacity)
{
    const float own = opacity * static_cast<float>(node.opacity()) / 255;
    const Transform& world = node.worldTransform();
    // Skips the whole subtree of an upright node that starts below the reach. Returning before
    // `pushClip` keeps pushes and pops paired.
    if (node.hangsDown_) {
        const Transform onScreen = view_ * world;
        if (onScreen.b == 0 && onScreen.d > 0 && onScreen.ty < reach_.y)
            return;
    }
    if (node.clipsChildren_)
        node.pushClip(list_, {view_ * world});
    path_.push_back({&node, node.passesOpacity_ ? own : opacity, own});
}

void Painter::drawNode(const Node& node, float opacity)
{
    const Transform transform = view_ * node.worldTransform();
    // A node without a size has no box to test, so it is asked to draw.
    if (node.size_ != Size() && !transform.apply(Rect::of(node.size_)).touches(reach_))
        return;
    const auto alpha = static_cast<uint8_t>(std::lround(opacity * opacity_ * 255));
    if (alpha > 0)
        node.draw(list_, {transform, node.color_.withAlpha(alpha), node.shader_});
}

} // namespace tumbix
