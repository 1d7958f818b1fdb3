/*
 * Fires callbacks after a delay, at an interval or each frame. An owner holds its timers by shared
 * pointers and one program-wide list holds weak ones, so a timer goes with its owner and the list
 * drops it at the end of a pass. Ending a timer sets a flag that both sides read. The list is
 * counted first and only that many timers are moved on, so those started meanwhile wait for the
 * next pass.
 */
#include "Core/Timers.h"

#include "Core/Singleton.h"

#include <algorithm>

namespace tumbix {

struct Timer {
    std::string key;
    std::function<void(float)> callback;
    double interval = 0;
    bool repeats = false;
    double elapsed = 0;
    bool paused = false;
    bool ended = false;
};

namespace {

/// Every timer, in the order of starting. Their owners keep them alive.
struct Clock : Singleton<Clock> {
    std::vector<std::weak_ptr<Timer>> timers;
};

void advance(Timer& timer, double seconds)
{
    if (timer.ended || (timer.paused && timer.repeats))
        return;
    timer.elapsed += seconds;
    // An interval of 1 is already due at 0.999995; the slightly negative remainder then counts
    // against the next firing.
    if (timer.elapsed + TimeTolerance < timer.interval)
        return;
    // The overshoot counts toward the next firing, but missed firings are not made up for.
    timer.elapsed = std::min(timer.elapsed - timer.interval, timer.interval);
    // Set before the call, so that `isRunning` answers false inside a one-shot callback.
    timer.ended = !timer.repeats;
    timer.callback(static_cast<float>(seconds));
    if (timer.ended)
        timer.callback = nullptr;
}

} // namespace

void Timers::once(std::string key, float seconds, std::function<void()> callback)
{
    start({std::move(key), [callback = std::move(callback)](float) { callback(); }, seconds, false});
}

void Timers::every(std::string key, float seconds, std::function<void()> callback)
{
    start({std::move(key), [callback = std::move(callback)](float) { callback(); }, seconds, true});
}

void Timers::everyFrame(std::string key, std::function<void(float)> callback)
{
    start({std::move(key), std::move(callback), 0, true});
}

void Timers::start(Timer timer)
{
    cancel(timer.key);
    timer.paused = paused_;
    timers_.push_back(std::make_shared<Timer>(std::move(timer)));
    Clock::getInstance()->timers.push_back(timers_.back());
}

void Timers::cancel(std::string_view key)
{
    // An empty key ends nothing, but timers that have already fired are dropped all the same.
    for (const auto& timer : timers_)
        timer->ended = timer->ended || (!key.empty() && timer->key == key);
    std::erase_if(timers_, [](const auto& timer) { return timer->ended; });
}

void Timers::cancelAll()
{
    for (const auto& timer : std::exchange(timers_, {}))
        timer->ended = true;
}

bool Timers::isRunning(std::string_view key) const
{
    return std::ranges::any_of(timers_, [&](const auto& timer) { return !timer->ended && timer->key == key; });
}

void Timers::setRepeatingPaused(bool paused)
{
    paused_ = paused;
    for (const auto& timer : timers_)
        timer->paused = paused;
}

size_t Timers::countAll()
{
    return Clock::getInstance()->timers.size();
}

void Timers::advanceAll(double seconds, size_t count)
{
    auto& timers = Clock::getInstance()->timers;
    for (size_t i = 0; i < count; ++i) {
        // The lock keeps the running callback alive when it cancels its own timer or destroys the
        // owner. Indexing still works if a callback makes the list grow.
        if (const auto timer = timers[i].lock())
            advance(*timer, seconds);
    }
    std::erase_if(timers, [](const auto& timer) { return timer.expired() || timer.lock()->ended; });
}

} // namespace tumbix
