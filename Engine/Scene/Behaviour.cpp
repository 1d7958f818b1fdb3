/*
 * Runs the actions of nodes and manages the timers and listeners that a node creates on demand. A
 * node's `Behaviour` owns its running actions, while one shared list refers to them weakly, so
 * they end with their node. In each frame `beginFrame` must come before `advanceAll`, which plays
 * the actions counted then and clears out the finished ones.
 */
#include "Scene/Behaviour.h"

#include "Scene/Stage.h"

#include <algorithm>

namespace tumbix {
namespace {

struct ActionList : Singleton<ActionList> {
    std::vector<std::weak_ptr<RunningAction>> actions;
    /// How many of them were there when the frame began.
    size_t due = 0;
};

// The action is started here, not in `run`, so its starting values are those of its first frame.
// The node is held because the action may remove it from its parent.
void advance(RunningAction& running, double seconds)
{
    const Ref<Node> held = running.target.node;
    if (!running.player)
        running.player = running.action.start(running.target);
    running.elapsed += seconds;
    // The last call gets exactly the duration, even when the frame overshoots: at 0.98 of 1
    // second, a 0.05 step plays 1, not 1.03.
    const bool done = running.elapsed + TimeTolerance >= running.action.duration;
    running.player(done ? running.action.duration : running.elapsed);
    running.target.stopped = running.target.stopped || done;
}

bool isStopped(const std::shared_ptr<RunningAction>& action)
{
    return action->target.stopped;
}

} // namespace

void ActionRunner::add(const std::shared_ptr<RunningAction>& action)
{
    ActionList::getInstance()->actions.push_back(action);
}

void ActionRunner::beginFrame()
{
    ActionList::getInstance()->due = ActionList::getInstance()->actions.size();
}

void ActionRunner::advanceAll(double seconds)
{
    auto& actions = ActionList::getInstance()->actions;
    // Goes by index, since an action may add others and so move the list's storage. Nothing is
    // erased until the loop ends, which keeps the indices valid.
    for (size_t i = 0, count = ActionList::getInstance()->due; i < count; ++i) {
        const auto running = actions[i].lock();
        // An action whose node is off stage is paused: its elapsed time stands still until the
        // node returns.
        if (!running || isStopped(running) || !running->target.node->onStage_)
            continue;
        const Ref<Node> node = running->target.node;
        advance(*running, seconds);
        std::erase_if(node->behaviour_->actions, isStopped);
    }
    std::erase_if(actions, [](const auto& action) { return action.expired(); });
}

Behaviour& Node::behaviour()
{
    if (!behaviour_) {
        behaviour_ = std::make_unique<Behaviour>();
        // Repeating timers of a node that is not on stage start out paused.
        behaviour_->timers.setRepeatingPaused(!onStage_);
    }
    return *behaviour_;
}

const std::string& Node::textKey() const
{
    // Reading the key does not create a `Behaviour`.
    static const std::string none;
    return behaviour_ ? behaviour_->textKey : none;
}

void Node::setTextKey(std::string key)
{
    behaviour().textKey = std::move(key);
}

void Node::run(Action action, int tag)
{
    if (!action.start)
        return;
    behaviour().actions.push_back(std::make_shared<RunningAction>(RunningAction{{this}, std::move(action), tag}));
    ActionRunner::add(behaviour_->actions.back());
}

void Node::stopAction(int tag)
{
    if (!behaviour_)
        return;
    // Marked before being dropped, because an action that is being played right now is still held
    // by `advanceAll` and learns of the stop through its target. The node stays as the action left
    // it.
    for (const auto& action : behaviour_->actions)
        action->target.stopped = isStopped(action) || action->tag == tag;
    std::erase_if(behaviour_->actions, isStopped);
}

void Node::stopAllActions()
{
    if (!behaviour_)
        return;
    // The node's list is emptied first, and the old one lives until all its actions are marked.
    for (const auto& action : std::exchange(behaviour_->actions, {}))
        action->target.stopped = true;
}

bool Node::isRunningAction(int tag) const
{
    // An action in its last call still counts, as it is taken off the list afterwards.
    return behaviour_ &&
           std::ranges::any_of(behaviour_->actions, [=](const auto& action) { return action->tag == tag; });
}

bool Node::hasActions() const
{
    return behaviour_ && !behaviour_->actions.empty();
}

Timers& Node::timers()
{
    return behaviour().timers;
}

void Node::listen(std::string event, EventCallback callback)
{
    // The subscription stays while the node is off stage, but events raised then are dropped, not
    // kept for later.
    behaviour().subscriptions.emplace_back(std::move(event),
                                           [this, callback = std::move(callback)](const Event& heard) {
                                               if (onStage_)
                                                   callback(heard);
                                           });
}

void Node::stopListening(std::string_view event)
{
    std::erase_if(behaviour().subscriptions, [&](const Subscription& entry) { return entry.event() == event; });
}

TouchListener* Node::addTouchListener()
{
    noteListenerChange();
    // The node owns the listener; the pointer returned does not keep it alive.
    return behaviour().touchListeners.emplace_back(make<TouchListener>());
}

void Node::addMultiTouchListener(MultiTouchCallback callback)
{
    noteListenerChange();
    behaviour().multiTouchListeners.push_back(std::make_shared<MultiTouchCallback>(std::move(callback)));
}

void Node::addKeyListener(KeyCallback callback)
{
    noteListenerChange();
    behaviour().keyListeners.push_back(std::make_shared<KeyCallback>(std::move(callback)));
}

void Node::removeListeners()
{
    Behaviour& own = behaviour();
    own.subscriptions.clear();
    own.multiTouchListeners.clear();
    own.keyListeners.clear();
    // The widget's own listener stays, so the widget still gets its touches.
    std::erase_if(own.touchListeners,
                  [&](const Ref<TouchListener>& listener) { return listener != own.widgetListener; });
}

void Node::noteListenerChange() const
{
    if (onStage_)
        stage().noteTreeChange();
}

} // namespace tumbix
