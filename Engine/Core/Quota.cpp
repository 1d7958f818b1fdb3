#include "Core/Quota.h"

#include <algorithm>
#include <utility>

namespace tumbix {

Quota::Share::Share(Share&& other) noexcept
    : quota_(std::exchange(other.quota_, nullptr)), amount_(std::exchange(other.amount_, 0))
{
}

Quota::Share& Quota::Share::operator=(Share&& other) noexcept
{
    if (this != &other) {
        if (quota_)
            quota_->giveBack(amount_);
        quota_ = std::exchange(other.quota_, nullptr);
        amount_ = std::exchange(other.amount_, 0);
    }
    return *this;
}

Quota::Share::~Share()
{
    if (quota_)
        quota_->giveBack(amount_);
}

std::optional<Quota::Share> Quota::take(size_t amount, const std::atomic<Need>& need)
{
    if (amount > total_)
        return std::nullopt;
    std::unique_lock lock(mutex_);
    const auto waiter = waiting_.insert(waiting_.end(), {&need, amount});
    bool isNeeded = true;
    changed_.wait(lock, [&] {
        isNeeded = need != Need::None;
        return !isNeeded || (isFirst(waiter) && left_ >= amount && placesLeft_ > 0);
    });
    waiting_.erase(waiter);
    // Another is first now, and may find enough left as it is.
    changed_.notify_all();
    if (!isNeeded)
        return std::nullopt;
    left_ -= amount;
    --placesLeft_;
    return Share(*this, amount);
}

std::optional<Quota::Share> Quota::take(size_t amount)
{
    const std::atomic<Need> now = Need::Now;
    return take(amount, now);
}

size_t Quota::waitingWhoNeedMoreThan(Need need)
{
    const std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::ranges::count_if(waiting_, [need](const Waiter& waiter) { return *waiter.need > need; }));
}

void Quota::reconsider()
{
    // A waiter that has read the old needs is waiting by the time that this lock is had, and is woken.
    {
        const std::lock_guard lock(mutex_);
    }
    changed_.notify_all();
}

bool Quota::isFirst(std::list<Waiter>::const_iterator waiter) const
{
    const Need need = *waiter->need;
    // Those who asked first are passed over only by one who needs a share more.
    bool askedFirst = true;
    for (auto other = waiting_.begin(); other != waiting_.end(); ++other) {
        if (other == waiter) {
            askedFirst = false;
            continue;
        }
        const Need theirs = *other->need;
        if (theirs > need || (askedFirst && theirs == need))
            return false;
    }
    return true;
}

void Quota::giveBack(size_t amount)
{
    {
        const std::lock_guard lock(mutex_);
        left_ += amount;
        ++placesLeft_;
    }
    changed_.notify_all();
}

} // namespace tumbix
