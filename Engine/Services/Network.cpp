/*
 * Runs all transfers on one thread around a libcurl multi handle. `start` puts a transfer into
 * `incoming_` and wakes the thread, which moves it to `waiting_`, then to `running_`, and destroys
 * it once it has ended or its watcher is gone. Downloads leave at once, while requests leave one
 * at a time with a head start between them. Results go back to the main thread from within
 * `Transfer`.
 */
#include "Services/Network.h"

#include "Services/Transfer.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

namespace tumbix {
namespace {

using Clock = std::chrono::steady_clock;

/// A request leaves when the one before it has ended or has had this long, so that a silent server costs a line of
/// requests one time-out and not one each.
constexpr std::chrono::milliseconds HeadStart{500};
// The end of a head start wakes nobody, so while something runs the loop looks again at least this
// often.
constexpr int BusyPollMilliseconds = 100;
constexpr int IdlePollMilliseconds = 60'000;

} // namespace

class Network::Loop {
public:
    // `thread_` is the last member and so is destroyed first: it joins before the lists go, and
    // the lists go before `multi_`, which their transfers still need.
    ~Loop()
    {
        thread_.request_stop();
        wake();
    }

    void add(std::unique_ptr<Transfer> transfer)
    {
        // The lock guards `incoming_` alone; the other two lists belong to the network thread
        // while it runs.
        const std::scoped_lock lock(mutex_);
        incoming_.push_back(std::move(transfer));
        wake();
    }

    void wake() { curl_multi_wakeup(multi_.get()); }

private:
    using Transfers = std::list<std::unique_ptr<Transfer>>;

    void run(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            takeIncoming();
            dropAbandoned();
            startWaiting();
            // After an ending the poll is skipped, so that the next request in line leaves without
            // delay.
            if (!advance())
                curl_multi_poll(multi_.get(), nullptr, 0,
                                running_.empty() ? IdlePollMilliseconds : BusyPollMilliseconds, nullptr);
        }
    }

    void takeIncoming()
    {
        const std::scoped_lock lock(mutex_);
        waiting_.splice(waiting_.end(), incoming_);
    }

    /// Comes before `startWaiting`: an abandoned download removes its partial file, which its successor may reuse.
    void dropAbandoned()
    {
        for (Transfers* transfers : {&waiting_, &running_})
            transfers->remove_if([](const auto& transfer) { return transfer->isAbandoned(); });
    }

    void startWaiting()
    {
        const auto isLeader = [this](const auto& transfer) { return transfer.get() == leader_; };
        // With A sent at 0 ms and B and C waiting, B leaves when A ends or after 500 ms, and C has
        // to wait in the same way for B.
        bool lineIsFree = Clock::now() >= leaderStart_ + HeadStart || std::ranges::none_of(running_, isLeader);
        for (auto next = waiting_.begin(); next != waiting_.end();) {
            // The iterator moves on first, because the splice below takes this element into
            // another list.
            const auto transfer = next++;
            if (!(*transfer)->isDownload()) {
                if (!std::exchange(lineIsFree, false))
                    continue;
                leader_ = transfer->get();
                leaderStart_ = Clock::now();
            }
            (*transfer)->begin(multi_.get());
            // A transfer that failed in `begin` comes here too, so that `advance` finds it ended
            // and removes it.
            running_.splice(running_.end(), waiting_, transfer);
        }
    }

    /// True when a transfer has ended.
    bool advance()
    {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        for (const auto& transfer : running_)
            transfer->reportProgress();
        // Ended transfers are only marked here. Their handles leave `multi_` when they are
        // destroyed below, after the messages have been read.
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count))
            Transfer::of(message->easy_handle).end(message->data.result);
        return running_.remove_if([](const auto& transfer) { return transfer->hasEnded(); }) > 0;
    }

    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex_;
    Transfers incoming_;
    Transfers waiting_;
    Transfers running_;
    /// The request that left last; only compared, since it may have ended.
    const Transfer* leader_ = nullptr;
    Clock::time_point leaderStart_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

Network::Network()
{
    // libcurl must be set up before the loop's thread uses it, and cleaned up only after that
    // thread has joined.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    loop_ = std::make_unique<Loop>();
}

Network::~Network()
{
    loop_.reset();
    curl_global_cleanup();
}

std::shared_ptr<TransferWatcher> Network::start(HttpRequest request, std::optional<std::string> file)
{
    // The weak pointer in the transfer has expired by the time this deleter runs, so the woken
    // loop drops the transfer at once instead of at its next poll.
    std::shared_ptr<TransferWatcher> watcher(new TransferWatcher, [](const TransferWatcher* abandoned) {
        delete abandoned;
        if (const Network* network = findInstance())
            network->loop_->wake();
    });
    loop_->add(std::make_unique<Transfer>(std::move(request), std::move(file), watcher));
    return watcher;
}

} // namespace tumbix
