#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tumbix {

/// Whether the test comes true before ten seconds have passed, looked at every millisecond: for what other threads do.
inline bool comesTrue(const std::function<bool()>& test)
{
    using namespace std::chrono_literals;
    for (const auto end = std::chrono::steady_clock::now() + 10s; !test();) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

} // namespace tumbix
