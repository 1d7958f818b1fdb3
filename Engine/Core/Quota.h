#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

namespace tumbix {

/// An amount that threads share, such as turns or bytes, given out in the order in which it is asked for.
class Quota {
public:
    /// Some of the amount, given back when it goes.
    class Share {
    public:
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share();

    private:
        friend class Quota;
        Share(Quota& quota, size_t amount) : quota_(&quota), amount_(amount) {}

        Quota* quota_ = nullptr;
        size_t amount_ = 0;
    };

    explicit Quota(size_t total) : left_(total), total_(total) {}
    Quota(const Quota&) = delete;
    Quota& operator=(const Quota&) = delete;

    /// Waits until `amount` is free and those who asked before have had theirs; none, at once, for more than the
    /// whole, which could never be free.
    std::optional<Share> take(size_t amount);

private:
    void giveBack(size_t amount);

    std::mutex mutex_;
    std::condition_variable changed_;
    size_t left_;
    const size_t total_;
    /// The place in the line of the next to ask, and of the one served next.
    uint64_t nextPlace_ = 0;
    uint64_t servedPlace_ = 0;
};

} // namespace tumbix
