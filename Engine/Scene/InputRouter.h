#pragma once

#include "Scene/Stage.h"

#include <map>

namespace tumbix {

/// Takes touches and keys to the listeners of a scene, front to back.
class InputRouter {
public:
    void touch(Node& scene, TouchPhase phase, std::span<const Finger> fingers);
    void key(Node& scene, KeyEvent event);
    void cancelTouches(Node& scene);
    void forgetOrder() { orderKnown_ = false; }

private:
    struct Claim {
        Weak<Node> node;
        Weak<TouchListener> listener;
    };
    struct Contact {
        Touch touch;
        std::vector<Claim> claims;
        /// The all-at-once listeners have heard of it, so they must hear how it ends.
        bool wentUnswallowed = false;
    };

    /// Each returns whether the event was swallowed.
    bool begin(Node& scene, const Touch& touch);
    static bool deliver(const Contact& contact, TouchPhase phase);

    void deliverTogether(Node& scene, TouchPhase phase, const std::vector<Touch>& touches);
    /// The nodes that have listeners in the given list, front to back.
    template <class List>
    std::vector<Ref<Node>> nodesWith(Node& scene, List Behaviour::*listeners);
    void findOrder(Node& scene);

    std::map<int, Contact> contacts_;
    std::vector<Node*> order_;
    bool orderKnown_ = false;
};

} // namespace tumbix
