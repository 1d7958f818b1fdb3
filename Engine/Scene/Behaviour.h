#pragma once

#include "Scene/Node.h"

namespace tumbix {

struct RunningAction {
    ActionTarget target;
    Action action;
    int tag = NoTag;
    Action::Player player;
    double elapsed = 0;
};

/// What most nodes do without, kept apart so that they stay small. Private to the scene graph.
struct Behaviour {
    std::string textKey;
    Timers timers;
    std::vector<std::shared_ptr<RunningAction>> actions;
    std::vector<Subscription> subscriptions;
    std::vector<Ref<TouchListener>> touchListeners;
    /// A widget's own, which is in `touchListeners` too.
    TouchListener* widgetListener = nullptr;
    std::vector<std::shared_ptr<MultiTouchCallback>> multiTouchListeners;
    std::vector<std::shared_ptr<KeyCallback>> keyListeners;
    std::vector<Ref<Node>> standIns;
};

/// Plays the actions of all nodes on stage.
class ActionRunner {
public:
    static void add(const std::shared_ptr<RunningAction>& action);
    /// An action that starts after this call waits for the next frame.
    static void beginFrame();
    static void advanceAll(double seconds);
};

} // namespace tumbix
