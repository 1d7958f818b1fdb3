#include "Platform/ReportedLink.h"

#include <algorithm>
#include <mutex>

namespace tumbix::reportedLink {
namespace {

enum class State {
    /// A link may be up whose connection the phone has not reported: at the start, or once a chunk has come after a
    /// drop. The controller greets first, so its connection may be reported after its first frames.
    Unreported,
    Reported,
    /// A drop was the last that the phone reported, and the main thread has handled nothing of a new link since.
    Lost,
};

struct Marks {
    std::mutex mutex;
    unsigned linkNumber = 0;
    State state = State::Unreported;
    std::vector<std::weak_ptr<Drop>> dropsOnTheirWay;
};

/// Never destroyed: the phone may still report while the process ends.
Marks& marks()
{
    static auto* const instance = new Marks;
    return *instance;
}

} // namespace

std::shared_ptr<Drop> markDrop()
{
    auto drop = std::make_shared<Drop>();
    Marks& now = marks();
    const std::scoped_lock lock(now.mutex);
    ++now.linkNumber;
    now.state = State::Lost;
    std::erase_if(now.dropsOnTheirWay, [](const auto& waiting) { return waiting.expired(); });
    now.dropsOnTheirWay.push_back(drop);
    return drop;
}

Ended markConnection()
{
    Ended ended;
    Marks& now = marks();
    const std::scoped_lock lock(now.mutex);
    ended.replacedLink = std::exchange(now.state, State::Reported) == State::Reported;
    if (ended.replacedLink)
        ++now.linkNumber;
    for (const auto& waiting : std::exchange(now.dropsOnTheirWay, {})) {
        if (auto drop = waiting.lock())
            ended.drops.push_back(std::move(drop));
    }
    return ended;
}

unsigned linkNumber()
{
    const std::scoped_lock lock(marks().mutex);
    return marks().linkNumber;
}

bool takeChunk(unsigned reportedUnder)
{
    Marks& now = marks();
    const std::scoped_lock lock(now.mutex);
    if (now.linkNumber != reportedUnder)
        return false;
    if (now.state == State::Lost) {
        // Handled before a drop that was marked before it was told: it was told as the drop was, and got ahead of
        // the drop in the queue, so it is the ending link's.
        const auto waits = [](const std::weak_ptr<Drop>& waiting) {
            const std::shared_ptr<Drop> drop = waiting.lock();
            return drop && !drop->isHandled();
        };
        if (std::ranges::any_of(now.dropsOnTheirWay, waits))
            return false;
        now.state = State::Unreported;
    }
    return true;
}

bool isLost()
{
    const std::scoped_lock lock(marks().mutex);
    return marks().state == State::Lost;
}

} // namespace tumbix::reportedLink
