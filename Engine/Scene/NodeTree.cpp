/*
 * Changes the tree and tells nodes when they enter or leave the stage. `link` and `unlink` edit
 * the child lists; `moveTo` and `detach` wrap them so that a node exits while it still has its old
 * parent and enters once it has the new one. Callbacks may change the tree at each step, so
 * visited nodes are held by reference and their state is checked again.
 */
#include "Core/Log.h"
#include "Scene/Behaviour.h"
#include "Scene/Stage.h"
#include "Services/Files.h"

#include <algorithm>
#include <ranges>

namespace tumbix {
namespace {

/// Visits parents before children, in child order. `visit` may change the tree; false skips the node's children.
template <class Visit>
void visitTree(Node* root, Visit visit)
{
    // Children are read after the visit, so those it added are included, and pushed in reverse, so
    // the first comes off first.
    std::vector<Ref<Node>> pending{root};
    while (!pending.empty()) {
        const Ref<Node> node = std::move(pending.back());
        pending.pop_back();
        if (visit(*node))
            pending.insert(pending.end(), node->children().rbegin(), node->children().rend());
    }
}

} // namespace

void Node::link(Node& parent, int z)
{
    parent_ = &parent;
    z_ = z;
    auto& siblings = parent.children_;
    // Inserting after equals puts a new z of 0 among 0, 0, 1 at index 2, in front of its peers.
    siblings.emplace(std::ranges::upper_bound(siblings, z, {}, [](const Ref<Node>& node) { return node->z_; }), this);
    invalidateTransform();
    if (parent.onStage_)
        stage().noteTreeChange();
}

void Node::unlink()
{
    if (!parent_)
        return;
    if (parent_->onStage_)
        stage().noteTreeChange();
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    // This drops the parent's reference, so the caller must hold one of its own for the line
    // below. `base()` lies one past the match, hence the -1.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    invalidateTransform();
}

void Node::moveTo(Node& parent, int z)
{
    const Ref<Node> held = this;
    if (onStage_ && !parent.onStage_)
        exitTree();
    unlink();
    link(parent, z);
    if (parent.onStage_ && !onStage_)
        enterTree();
    // Nodes that have already finished are skipped, so a move within the stage does not notify
    // them again.
    if (parent.transitionFinished_ && parent.onStage_)
        finishTransitionInTree();
}

Ref<Node> Node::detach()
{
    Ref<Node> held = this;
    if (!parent_)
        return held;
    // The stage's list keeps the node alive for callbacks still running on it, even if the caller
    // drops the result.
    if (Stage* current = Stage::findInstance())
        current->removed_.push_back(held);
    if (onStage_)
        exitTree();
    unlink();
    return held;
}

void Node::removeFromParent()
{
    if (parent_)
        detach()->cleanUpTree();
}

void Node::removeAllChildren()
{
    // Asking anew each time also removes children that exit callbacks add.
    while (!children_.empty())
        children_.back()->removeFromParent();
}

void Node::setZ(int z)
{
    if (parent_)
        moveTo(*parent_, z);
    z_ = z;
}

void Node::setGlobalZ(int z)
{
    globalZ_ = z;
    if (onStage_)
        stage().noteTreeChange();
}

void Node::enterTree()
{
    visitTree(this, [this](Node& node) {
        // An earlier callback may have taken the node away, or added it and so made it enter.
        if (node.onStage_ || (&node != this && !(node.parent_ && node.parent_->onStage_)))
            return false;
        // Set before `onEnter`, so that a child added there enters at once through `moveTo`; the
        // visit then passes over it.
        node.onStage_ = true;
        if (node.behaviour_)
            node.behaviour_->timers.setRepeatingPaused(false);
        node.onEnter();
        return true;
    });
}

void Node::finishTransitionInTree()
{
    visitTree(this, [](Node& node) {
        if (!node.onStage_ || std::exchange(node.transitionFinished_, true))
            return false;
        node.onTransitionFinished();
        return true;
    });
}

void Node::exitTree()
{
    // An exit callback may add children, which then have to leave too.
    while (onStage_) {
        std::vector<Ref<Node>> nodes;
        visitTree(this, [&](Node& node) {
            nodes.emplace_back(&node);
            return node.onStage_;
        });
        // Reversing a parents-first list makes children leave before their parents.
        for (const Ref<Node>& each : std::views::reverse(nodes)) {
            Node& node = *each;
            // If an exit callback gave this node a child that is still on stage, it waits for the
            // next round, which collects both.
            if (!node.onStage_ || std::ranges::any_of(node.children_, &Node::onStage_))
                continue;
            node.onStage_ = false;
            node.transitionFinished_ = false;
            if (node.behaviour_)
                node.behaviour_->timers.setRepeatingPaused(true);
            node.onExit();
        }
    }
}

void Node::cleanUpTree()
{
    visitTree(this, [](Node& node) {
        node.stopAllActions();
        if (node.behaviour_)
            node.behaviour_->timers.cancelAll();
        return true;
    });
}

Node* Node::childNamed(std::string_view name) const
{
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childTagged(int tag) const
{
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::descendantNamed(std::string_view name) const
{
    std::vector<const Node*> queue{this};
    // The queue grows while it is read, so a whole level is searched before the next; the index
    // stays valid when the vector reallocates.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (Node* found = queue[i]->childNamed(name))
            return found;
        queue.insert(queue.end(), queue[i]->children_.begin(), queue[i]->children_.end());
    }
    return nullptr;
}

Node* Node::standIn(std::string_view name, const Ref<Node>& node)
{
    files::reportBadAsset(formatText("layout node \"%s\"", name));
    // A parent of its own lets the stand-in be placed like any other node.
    behaviour().standIns.push_back(make<Node>());
    return behaviour_->standIns.back()->addChild(node);
}

} // namespace tumbix
