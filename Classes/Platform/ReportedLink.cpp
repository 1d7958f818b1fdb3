#include "Platform/ReportedLink.h"

#include <mutex>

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

void connected()
{
    const std::scoped_lock lock(marks().mutex);
    if (marks().state == State::Up)
        ++marks().link;
    marks().state = State::Up;
}

void dropped()
{
    const std::scoped_lock lock(marks().mutex);
    ++marks().link;
    marks().state = State::Lost;
}

} // namespace tumbix::reportedLink
