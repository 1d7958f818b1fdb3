#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace tumbix {

/// A named event. Its payload is valid during the dispatch only.
struct Event {
    std::string_view name;
    const void* data = nullptr;
    const std::type_info* type = nullptr;

    /// Null when the event carries nothing, or something of another type.
    template <class T>
    const T* payload() const
    {
        return type && *type == typeid(T) ? static_cast<const T*>(data) : nullptr;
    }
};

using EventCallback = std::function<void(const Event&)>;

/// Listens to an event until it is destroyed or assigned over. `Node::listen` is the form that is bound to a node.
class Subscription {
public:
    Subscription() = default;
    /// Listeners hear an event in the order in which they subscribed.
    Subscription(std::string event, EventCallback callback);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    const std::string& event() const { return event_; }

private:
    std::string event_;
    std::shared_ptr<EventCallback> callback_;
};

/// Calls the listeners at once. One that is removed meanwhile is skipped; one that is added hears the next event.
void dispatchEvent(const Event& event);

inline void raiseEvent(std::string_view name)
{
    dispatchEvent({name});
}

template <class T>
void raiseEvent(std::string_view name, const T& payload)
{
    static_assert(!std::is_pointer_v<T>, "pass the object itself");
    dispatchEvent({name, &payload, &typeid(T)});
}

} // namespace tumbix
