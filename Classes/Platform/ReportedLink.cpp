#include "Platform/ReportedLink.h"

#include <mutex>
#include <utility>

namespace tumbix::reportedLink {
namespace {

enum class State { NoneYet, Up, Lost };

struct Marks {
    std::mutex mutex;
    unsigned link = 0;
    State state = State::NoneYet;
};

/// Never destroyed: the phone may still report while the process ends.
Marks& marks()
{
    static auto* const instance = new Marks;
    return *instance;
}

} // namespace

unsigned current()
{
    const std::scoped_lock lock(marks().mutex);
    return marks().link;
}

bool isLost()
{
    const std::scoped_lock lock(marks().mutex);
    return marks().state == State::Lost;
}

bool connected()
{
    const std::scoped_lock lock(marks().mutex);
    const bool replaces = std::exchange(marks().state, State::Up) == State::Up;
    if (replaces)
        ++marks().link;
    return replaces;
}

void dropped()
{
    const std::scoped_lock lock(marks().mutex);
    ++marks().link;
    marks().state = State::Lost;
}

} // namespace tumbix::reportedLink
