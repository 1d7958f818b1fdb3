/*
 * Carries finger and key events to a scene's listeners, front to back. A new touch is offered to
 * the single-touch listeners, and those that claim it are kept in `contacts_`, so that its later
 * phases go to them alone. Touches that nobody swallowed are gathered over the whole event, then
 * handed together to the multi-touch listeners. Callbacks may alter listeners, nodes and contacts,
 * so the loops run over copies and look contacts up again.
 */
#include "Scene/InputRouter.h"

#include "Scene/Behaviour.h"

#include <algorithm>

namespace tumbix {
namespace {

/// Calls each listener that is still registered when its turn comes.
template <class Callback, class Call>
void callEach(const std::vector<std::shared_ptr<Callback>>& listeners, Call call)
{
    // Weak copies let a callback add or remove listeners in mid-loop; the lock keeps the running
    // one alive even if it removes itself.
    for (const auto& weak : std::vector<std::weak_ptr<Callback>>(listeners.begin(), listeners.end())) {
        if (const auto listener = weak.lock())
            call(*listener);
    }
}

} // namespace

void InputRouter::touch(Node& scene, TouchPhase phase, std::span<const Finger> fingers)
{
    std::vector<Touch> unswallowed;
    std::vector<Touch> lost;
    for (const Finger& finger : fingers) {
        if (phase == TouchPhase::Began) {
            // A second Began for the same id first cancels the old contact, so that its claimers
            // hear an end before the claims are replaced.
            if (contacts_.contains(finger.id))
                touch(scene, TouchPhase::Cancelled, {&finger, 1});
            contacts_[finger.id] = {{finger.id, finger.location, finger.location, finger.location}};
        }
        const auto found = contacts_.find(finger.id);
        if (found == contacts_.end())
            continue;
        Touch& present = found->second.touch;
        // A finger that goes from (10, 5) to (14, 5) gets a `delta()` of (4, 0); at Began both
        // points are equal, so it is zero.
        present.previous = std::exchange(present.location, finger.location);

        // Callbacks may cancel the contact, so they work on a copy.
        const Contact contact = found->second;
        const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
        // Erased before the callbacks run, so that a `cancelTouches` from inside one cannot end
        // this contact twice.
        if (ends)
            contacts_.erase(found);
        const bool swallowed = phase == TouchPhase::Began ? begin(scene, contact.touch) : deliver(contact, phase);
        if (!swallowed)
            unswallowed.push_back(contact.touch);
        if (!swallowed && contacts_.contains(finger.id))
            contacts_[finger.id].wentUnswallowed = true;
        // The multi-touch listeners knew this finger but will not see its swallowed end, so they
        // get a Cancelled instead.
        if (swallowed && ends && contact.wentUnswallowed)
            lost.push_back(contact.touch);
    }
    deliverTogether(scene, phase, unswallowed);
    deliverTogether(scene, TouchPhase::Cancelled, lost);
}

void InputRouter::cancelTouches(Node& scene)
{
    std::vector<Finger> fingers;
    fingers.reserve(contacts_.size());
    for (const auto& [id, contact] : contacts_)
        fingers.push_back({id, contact.touch.location});
    touch(scene, TouchPhase::Cancelled, fingers);
}

bool InputRouter::begin(Node& scene, const Touch& touch)
{
    for (const Ref<Node>& node : nodesWith(scene, &Behaviour::touchListeners)) {
        const auto& listeners = node->behaviour_->touchListeners;
        for (const Ref<TouchListener>& listener : std::vector(listeners)) {
            // Checked afresh for each listener, because an earlier callback may have removed or
            // disabled it or taken its node off stage.
            const bool active = node->onStage_ && listener->enabled && std::ranges::count(listeners, listener) > 0;
            if (!active || !listener->began || !listener->began(touch))
                continue;
            // If `began` cancelled the touches, the contact is gone, and `[]` would bring it back
            // as an empty one.
            if (contacts_.contains(touch.id))
                contacts_[touch.id].claims.push_back({node, listener});
            if (listener->swallows)
                return true;
        }
    }
    return false;
}

bool InputRouter::deliver(const Contact& contact, TouchPhase phase)
{
    bool swallowed = false;
    for (const Claim& claim : contact.claims) {
        const Ref<Node> node = claim.node.get();
        const Ref<TouchListener> listener = claim.listener.get();
        if (!node || !listener || !node->onStage_ || !listener->enabled)
            continue;
        if (swallowed && phase == TouchPhase::Moved)
            break;
        // Once a claimer swallows an Ended, the claimers behind it hear `cancelled`: if A and B
        // claimed and A swallows, A ends and B is cancelled.
        const auto callback = phase == TouchPhase::Moved                 ? listener->moved
                              : phase == TouchPhase::Ended && !swallowed ? listener->ended
                                                                         : listener->cancelled;
        if (callback)
            callback(contact.touch);
        swallowed = swallowed || listener->swallows;
    }
    return swallowed;
}

void InputRouter::deliverTogether(Node& scene, TouchPhase phase, const std::vector<Touch>& touches)
{
    if (touches.empty())
        return;
    for (const Ref<Node>& node : nodesWith(scene, &Behaviour::multiTouchListeners)) {
        callEach(node->behaviour_->multiTouchListeners, [&](const MultiTouchCallback& callback) {
            if (node->onStage_)
                callback(phase, touches);
        });
    }
}

void InputRouter::key(Node& scene, KeyEvent event)
{
    for (const Ref<Node>& node : nodesWith(scene, &Behaviour::keyListeners)) {
        // All callbacks share this one event, so `stopped` holds for the nodes still to come as
        // well.
        callEach(node->behaviour_->keyListeners, [&](const KeyCallback& callback) {
            if (node->onStage_ && !event.stopped)
                callback(event);
        });
    }
}

template <class List>
std::vector<Ref<Node>> InputRouter::nodesWith(Node& scene, List Behaviour::*listeners)
{
    // `order_` holds bare pointers, so `forgetOrder` has to be called after a tree change and
    // before the next event.
    if (!std::exchange(orderKnown_, true))
        findOrder(scene);
    std::vector<Ref<Node>> nodes;
    for (Node* node : order_) {
        if (!((*node->behaviour_).*listeners).empty())
            nodes.emplace_back(node);
    }
    return nodes;
}

void InputRouter::findOrder(Node& scene)
{
    struct Entry {
        Node* node;
        int globalZ;
        bool opened;
    };
    // The reverse of the drawing order: the children in front, the node, the children behind it.
    std::vector<Entry> listening;
    std::vector<Entry> pending{{&scene, 0, false}};
    while (!pending.empty()) {
        const Entry entry = pending.back();
        pending.pop_back();
        if (entry.opened) {
            listening.push_back(entry);
            continue;
        }
        // A node is never ranked below its ancestors: under a parent with 5, a child with 2 counts
        // as 5.
        const int globalZ = std::max(entry.globalZ, entry.node->globalZ_);
        bool placed = !entry.node->behaviour_;
        // The stack reverses what is pushed. Children with z -1, 0 and 2 go on as -1, the node, 0,
        // 2 and come off as 2, 0, the node, -1. A node without behaviour counts as placed from the
        // start and is not listed.
        for (const Ref<Node>& child : entry.node->children_) {
            if (child->z_ >= 0 && !std::exchange(placed, true))
                pending.push_back({entry.node, globalZ, true});
            pending.push_back({child, globalZ, false});
        }
        if (!placed)
            pending.push_back({entry.node, globalZ, true});
    }
    // The sort must be stable, or nodes of equal global z would lose their front-to-back order.
    std::ranges::stable_sort(listening, std::greater(), &Entry::globalZ);
    order_.resize(listening.size());
    std::ranges::transform(listening, order_.begin(), &Entry::node);
}

} // namespace tumbix
