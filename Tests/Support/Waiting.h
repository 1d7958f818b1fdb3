#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tumbix {

/// Whether the test comes true before so long has passed, looked at every millisecond: for what other threads do. Ten
/// seconds is long enough for anything that a test waits for; what is to stay false is looked at for less.
inline bool comesTrue(const std::function<bool()>& test,
                      std::chrono::steady_clock::duration within = std::chrono::seconds(10))
{
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + within; !test();) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace tumbix
