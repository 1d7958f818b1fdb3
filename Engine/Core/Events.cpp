/*
 * Delivers named events through a registry that maps each name to weak pointers, while the
 * subscriptions own the callbacks; destroying a subscription is therefore enough to silence it.
 */
#include "Core/Events.h"

#include "Core/Singleton.h"

#include <map>
#include <vector>

namespace tumbix {
namespace {

using Listeners = std::vector<std::weak_ptr<EventCallback>>;

struct Registry : Singleton<Registry> {
    std::map<std::string, Listeners, std::less<>> listeners;
};

} // namespace

Subscription::Subscription(std::string event, EventCallback callback)
    : event_(std::move(event)), callback_(std::make_shared<EventCallback>(std::move(callback)))
{
    Listeners& listeners = Registry::getInstance()->listeners[event_];
    std::erase_if(listeners, [](const auto& listener) { return listener.expired(); });
    listeners.push_back(callback_);
}

void dispatchEvent(const Event& event)
{
    const auto& all = Registry::getInstance()->listeners;
    const auto found = all.find(event.name);
    if (found == all.end())
        return;
    // Walks a copy, since a callback may subscribe to the same event and so change the stored
    // list. The lock keeps a callback alive while it runs.
    for (const auto& listener : Listeners(found->second)) {
        if (const auto callback = listener.lock())
            (*callback)(event);
    }
}

} // namespace tumbix
