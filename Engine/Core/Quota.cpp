#include "Core/Quota.h"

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

std::optional<Quota::Share> Quota::take(size_t amount)
{
    if (amount > total_)
        return std::nullopt;
    std::unique_lock lock(mutex_);
    const uint64_t place = nextPlace_++;
    changed_.wait(lock, [&] { return servedPlace_ == place && left_ >= amount; });
    left_ -= amount;
    ++servedPlace_;
    // The next in line may find enough left as it is.
    changed_.notify_all();
    return Share(*this, amount);
}

void Quota::giveBack(size_t amount)
{
    {
        const std::lock_guard lock(mutex_);
        left_ += amount;
    }
    changed_.notify_all();
}

} // namespace tumbix
