#include "Core/Quota.h"
#include "Support/Waiting.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tumbix {
namespace {

using namespace std::chrono_literals;

/// Takers that line up one after another, each once the one before is waiting, and note whom the quota serves.
class Takers {
public:
    explicit Takers(Quota& quota) : quota_(quota) {}
    ~Takers() { finish(); }
    Takers(const Takers&) = delete;
    Takers& operator=(const Takers&) = delete;

    /// Waits for a share, and gives it back at once unless told to keep it until `finish`.
    void add(const std::string& name, size_t amount, std::atomic<Need>& need, bool keeps = false)
    {
        const size_t before = quota_.waitingWhoNeedMoreThan(Need::None);
        {
            const std::lock_guard lock(mutex_);
            waiting_.push_back({name, &need});
        }
        threads_.emplace_back([this, name, amount, &need, keeps] {
            std::optional<Quota::Share> share = quota_.take(amount, need);
            const std::lock_guard lock(mutex_);
            served_.push_back(share ? name : name + " left");
            std::erase_if(waiting_, [&](const Taker& taker) { return taker.name == name; });
            if (keeps)
                kept_.push_back(std::move(share));
        });
        EXPECT_TRUE(comesTrue([&] { return quota_.waitingWhoNeedMoreThan(Need::None) > before; })) << name;
    }

    std::vector<std::string> served()
    {
        const std::lock_guard lock(mutex_);
        return served_;
    }

    /// Once every taker has been served or has left; then gives back what was kept. A taker that still waits ten
    /// seconds on, as after a wake-up that the quota lost, fails the test and is made to leave the line, so that the
    /// test ends.
    std::vector<std::string> finish()
    {
        const auto isEmpty = [&] {
            const std::lock_guard lock(mutex_);
            return waiting_.empty();
        };
        if (!comesTrue(isEmpty)) {
            std::string names;
            {
                const std::lock_guard lock(mutex_);
                for (const Taker& taker : waiting_) {
                    names += (names.empty() ? "" : ", ") + taker.name;
                    *taker.need = Need::None;
                }
            }
            ADD_FAILURE() << "Still waiting ten seconds on: " << names;
            quota_.reconsider();
            if (!comesTrue(isEmpty)) {
                std::fprintf(stderr, "Takers that do not leave the line when they no longer need a share: %s\n",
                             names.c_str());
                std::abort();
            }
        }
        threads_.clear();
        kept_.clear();
        return served();
    }

private:
    struct Taker {
        std::string name;
        std::atomic<Need>* need = nullptr;
    };

    Quota& quota_;
    std::mutex mutex_;
    /// Those not yet served, nor left.
    std::vector<Taker> waiting_;
    std::vector<std::string> served_;
    std::vector<std::optional<Quota::Share>> kept_;
    std::vector<std::jthread> threads_;
};

TEST(Quota, ServesThoseWhoNeedItNowFirstAndOtherwiseInTheOrderInWhichTheyAsked)
{
    Quota quota(10, 1);
    std::atomic<Need> now = Need::Now;
    std::atomic<Need> later = Need::Later;
    std::optional<Quota::Share> held = quota.take(0);
    ASSERT_TRUE(held);
    Takers takers(quota);
    takers.add("first later", 1, later);
    takers.add("first now", 1, now);
    takers.add("second later", 1, later);
    takers.add("second now", 1, now);
    EXPECT_EQ(quota.waitingWhoNeedMoreThan(Need::Later), 2U);
    EXPECT_THAT(takers.served(), testing::IsEmpty());
    held.reset();
    EXPECT_THAT(takers.finish(), testing::ElementsAre("first now", "second now", "first later", "second later"));
}

TEST(Quota, PassesNoOneOverForALaterTakerWhoseShareWouldFit)
{
    Quota quota(10);
    std::optional<Quota::Share> held = quota.take(8);
    Takers takers(quota);
    std::atomic<Need> now = Need::Now;
    takers.add("large", 5, now, true);
    takers.add("small", 1, now, true);
    std::this_thread::sleep_for(50ms);
    EXPECT_THAT(takers.served(), testing::IsEmpty());

    // Once the first is served, the one after it finds enough left as it is.
    held.reset();
    EXPECT_THAT(takers.finish(), testing::UnorderedElementsAre("large", "small"));
}

TEST(Quota, ServesEachWhoseShareIsFreeOnceThoseAheadOfItHaveBeenServed)
{
    // They all keep their shares, so that each but the first is served only once told that the one ahead of it has
    // left the line, whichever of them the quota wakes first. Those who wait longest are woken first by some systems:
    // those needed later, who asked first.
    Quota quota(10);
    std::optional<Quota::Share> held = quota.take(10);
    std::atomic<Need> now = Need::Now;
    std::atomic<Need> later = Need::Later;
    Takers takers(quota);
    for (const char* name : {"first later", "second later"})
        takers.add(name, 1, later, true);
    for (const char* name : {"first now", "second now", "third now"})
        takers.add(name, 1, now, true);
    held.reset();
    EXPECT_THAT(takers.finish(),
                testing::UnorderedElementsAre("first now", "second now", "third now", "first later", "second later"));
}

TEST(Quota, ANeedThatChangesWhileItWaitsMovesItInTheLine)
{
    // Two places, one held and one kept by "small": from then on one taker is served at a time, and noted before it
    // gives its place to the next.
    Quota quota(10, 2);
    std::optional<Quota::Share> held = quota.take(5);
    std::atomic<Need> first = Need::Now;
    std::atomic<Need> gone = Need::Now;
    std::atomic<Need> large = Need::Later;
    std::atomic<Need> small = Need::Later;
    std::atomic<Need> last = Need::Later;
    Takers takers(quota);
    takers.add("first", 6, first);
    takers.add("gone", 0, gone);
    takers.add("large", 6, large);
    takers.add("small", 1, small, true);
    takers.add("last", 0, last);

    // One whose need has gone leaves at once, with nothing, and one needed now no longer waits behind one that does
    // not fit yet.
    gone = Need::None;
    quota.reconsider();
    EXPECT_TRUE(comesTrue([&] { return takers.served().size() == 1; }));
    first = Need::Later;
    small = Need::Now;
    quota.reconsider();
    EXPECT_TRUE(comesTrue([&] { return takers.served().size() == 2; }));
    held.reset();
    EXPECT_THAT(takers.finish(), testing::ElementsAre("gone left", "small", "first", "large", "last"));
}

TEST(Quota, HasRoomForSoManyTakersAndGivesNothingForMoreThanTheWhole)
{
    Quota quota(10, 2);
    EXPECT_FALSE(quota.take(11));
    std::optional<Quota::Share> first = quota.take(0);
    std::optional<Quota::Share> second = quota.take(0);
    Takers takers(quota);
    std::atomic<Need> now = Need::Now;
    takers.add("third", 0, now);
    std::this_thread::sleep_for(50ms);
    EXPECT_THAT(takers.served(), testing::IsEmpty());
    first.reset();
    EXPECT_THAT(takers.finish(), testing::ElementsAre("third"));
}

} // namespace
} // namespace tumbix
