#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <mutex>
#include <optional>

namespace tumbix {

/// How much one who waits for a share of a quota needs it. It may change while they wait (`Quota::reconsider`).
enum class Need : uint8_t {
    /// No longer: they leave the line with nothing.
    None,
    /// Once no one who needs a share now waits.
    Later,
    Now,
};

/// An amount that threads share, such as bytes, among at most so many takers at a time. It goes to those who need it
/// most and, among those who need it as much, in the order in which they asked: none of them is served before one who
/// asked first, even where their share would fit and the first one's does not yet.
class Quota {
public:
    /// Some of the amount, and a taker's place, given back when it goes.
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

    explicit Quota(size_t total, size_t mostTakers = std::numeric_limits<size_t>::max())
        : left_(total), total_(total), placesLeft_(mostTakers)
    {
    }
    Quota(const Quota&) = delete;
    Quota& operator=(const Quota&) = delete;

    /// Waits until `amount` and a taker's place are free and no one waits who needs a share more, or as much and asked
    /// first. None, at once, for more than the whole, which could never be free; and none once `need` is None.
    std::optional<Share> take(size_t amount, const std::atomic<Need>& need);
    /// For one who needs it now, and always will.
    std::optional<Share> take(size_t amount);
    /// How many wait who need a share more than `need`.
    size_t waitingWhoNeedMoreThan(Need need);
    /// Has those who wait look at their needs again, once some have changed.
    void reconsider();

private:
    struct Waiter {
        const std::atomic<Need>* need = nullptr;
        size_t amount = 0;
    };

    /// Whether the waiter is the one whom the line serves next, the first of those who need a share most.
    bool isFirst(std::list<Waiter>::const_iterator waiter) const;
    void giveBack(size_t amount);

    std::mutex mutex_;
    std::condition_variable changed_;
    /// In the order in which they asked.
    std::list<Waiter> waiting_;
    size_t left_;
    const size_t total_;
    size_t placesLeft_;
};

} // namespace tumbix
